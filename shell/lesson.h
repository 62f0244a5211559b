// The lesson context: the platform handles and every field that more than one folder
// reads. One is made per run (start-up) or per test; nothing lives in C++ globals.
//
// Fields keep their short upper-case names; a string field ends in _s, an array is named
// like its field (T, T_s, F, F_s). The arrays X() and Y() are X_a and Y_a here, because
// the scalars X and Y (the text position) share their names.
#pragma once

#include <string>

#include "platform/runtime.h"
#include "typeset/state.h"

namespace shell {

// The values of the figure routines' mode fields (floats, like every shared field).
// ITI, as the direction routines read it: whether a corner's two rays are exchanged (as a
// tick row's shift it is a plain distance).
inline constexpr float kKeepRays = 0;
inline constexpr float kSwapRays = -1;
// MUKI: which end of an arrow gets the head; the arrow sets it back to kHeadOnEnd.
inline constexpr float kHeadOnEnd = 0;     // the end point ZX, ZY
inline constexpr float kHeadOnStart = -1;  // the start point ZX0, ZY0
// YA: kSecondPass draws the arrow again with its points exchanged (with kHeadOnStart, a
// head at both ends); the arrow sets it back to kOnePass.
inline constexpr float kOnePass = 0;
inline constexpr float kSecondPass = 2;
// HOUKOU: the side of its chord a dotted arc bulges to, travelling from the chord's start to
// its end (y grows downwards, so the right-hand side is the chord's direction turned a
// quarter clockwise on the screen).
inline constexpr float kRightOfChord = 1;
inline constexpr float kLeftOfChord = -1;

struct Lesson : typeset::State {
  explicit Lesson(platform::Surface& surface) : typeset::State(surface) {}

  // Each field: what it holds; who writes it (W) and who reads it (R). "Pages" are the
  // three programs' unit folders.
  std::string TITLE_s;  // the program's name. W: start-up; R: the main menu's heading

  // Answer field (shell/answer_field.h, shell/prompts.h).
  float KAIX = 1056, KAIY = 648;  // the field's place. W: start-up; R: answer field, prompts, wipes
  float AINP = 0;        // the number typed. W: answer field, drill loop, moving points; R: menus, pages
  std::string AINP_s;    // the text typed. W and R: answer field
  float XX = 0, YY = 0;  // the field's pen: the next glyph's cell. W and R: answer field

  float CCC0 = 0;     // the caller's text colour, held by the key waits. W and R: key waits, prompts
  float SENTAKU = 0;  // the number chosen in a unit's sub-menu. W and R: sub_menu_loop

  // Fraction reduction (shell/fraction.h): numerator and denominator in, the gcd out (the
  // reduced text goes to A2_s, which the two-line box shares).
  float DS = 0, DB = 0;  // W: the pages reducing a fraction; R: shell/fraction
  float X3 = 0;          // the gcd. W: shell/fraction; R: pelimar's even-b problems
  // Positions of the marker strip_markup is deleting. W and R: shell/number_strings.
  float TA1 = 0, TA2 = 0, TA3 = 0;

  // Arrays, sized once at start-up with these bounds and never resized.
  rt::Array<float> T{80};           // a problem's numbers. W: pages; R: pages, number strings, steps
  rt::Array<std::string> T_s{80};   // their texts. W: fill_number_strings, pages; R: pages
  rt::Array<float> F{40};           // more numbers of a problem. W: pages; R: pages, number strings
  rt::Array<std::string> F_s{40};   // their texts. W: fill_number_strings, pages; R: pages
  rt::Array<float> X_a{40};         // figure points and saved places, x. W and R: pages, figure points
  rt::Array<float> Y_a{40};         // their y. W and R: pages, figure points
  rt::Array<float> U{40};           // saved places, x. W and R: pages (halvoric, dunsetra)
  rt::Array<float> V{40};           // their y. W and R: the same pages
  rt::Array<std::string> X_s{20};   // parts of a drill's equation. W and R: pelimar's drills
  rt::Array<std::string> RAB_s{10};  // reduced roots. W and R: the rational-root pages of both volumes
  rt::Array2<float> G{10, 2};       // polygon vertices (x, y). W: figure pages; R: grid polygon

  // Figure parameters (shell/arrow.h, directions.h, dotted_arc.h, marks.h, grid_polygon.h).
  // W: figure pages and figure routines; R: the figure routines named in each header.
  float ZX0 = 0, ZY0 = 0;  // a corner's vertex; an arc chord's or arrow's start
  float ZX1 = 0, ZY1 = 0, ZX2 = 0, ZY2 = 0;  // a corner's ray points; a chord's ends; a head's barbs
  float ZX = 0, ZY = 0;    // an arrow's end; an arc's apex
  float NAGASA = 0;        // a label's distance from its corner; an arrow head's size; one-shot
  float HOUKOU = 0;        // a dotted arc's side (kRightOfChord, kLeftOfChord). W: figure points; R: dotted arc
  float TAKASA = 0;        // a dotted arc's bulge in pixels. W: figure points, dotted arc; R: dotted arc
  float ITI = 0;  // kSwapRays: a corner's rays exchanged; a tick row's shift. W: figures; R: directions, marks
  std::string AAA_s;       // a figure's label (markup); one-shot. W: figures; R: angle label, arc, polygon

  // --- figure routines -------------------------------------------------------------
  // Square root k*sqrt(r): R1B in (n) and out (r), R1A out (k), R1I the trial root.
  // W and R: shell/square_root and the pages simplifying a root (pelimar).
  float R1A = 0, R1B = 0, R1I = 0;
  // Directions: 3.14159, stored by the direction routines; the last direction; the two
  // ray directions of a corner and the direction halving the turn between them.
  // W: shell/directions; R: directions, dotted arc, marks.
  float PI = 0, HHP = 0, HH3 = 0, HH4 = 0, HH5 = 0;
  float KAKKO1 = 0;  // KAKKO held across a width measurement. W and R: the angle label
  // Dotted arc: chord ends kept, half chord, chord direction, angle range and angle.
  // W and R: shell/dotted_arc (ZX3, ZY3 also the marks).
  float ZX11 = 0, ZY11 = 0, ZX12 = 0, ZY12 = 0;
  float RR = 0, H = 0, D1 = 0, D2 = 0, HH = 0, R = 0;
  float ZX3 = 0, ZY3 = 0, ZX4 = 0, ZY4 = 0, ZX5 = 0, ZY5 = 0;  // ZX3..ZY5 also a mark's corners
  float II = 0;  // loop counter of the figure routines (pages count in it too). W and R: figures
  // Vector, length, unit direction and moved point (arc, ticks, arrow); DY is also the
  // half-height allowed for an angle label. W and R: arrow, dotted arc, marks, angle label.
  float CX = 0, CY = 0, D = 0, DX = 0, DY = 0, EX = 0, EY = 0;
  // Grid frame: corner, cell size, columns (W: figure frames; R: grid polygon, figure
  // pages); the frame's corners and origin (W: grid polygon; R: figure frames, moving points).
  float GGX = 0, GGY = 0, SIZE = 0, YOKO = 0;
  float GX0 = 0, GY0 = 0, GX1 = 0, GY1 = 0, GX2 = 0, GY2 = 0;
  // Labelled polygon: vertex count, outline pen width (W: figure frames; R: grid polygon);
  // label distance, rows, first code (W and R: grid polygon).
  float KAKU = 0, SIZE1 = 0, NAGASA1 = 0, KJ1 = 0, KJ2 = 0, KJ3 = 0;
  // Equal-length ticks: the segment, count, spacing (W: figure pages; R: marks); tick ends
  // and the spacing in use (W and R: marks).
  float AX = 0, AY = 0, BX = 0, BY = 0, HONSU = 0, AIDA = 0, AIDA1 = 0;
  float AX1 = 0, AY1 = 0, AX2 = 0, AY2 = 0;
  // Arrow: which end gets the head (kHeadOn...), and kSecondPass for a head at both ends.
  // W: figure points; R and reset: the arrow.
  float MUKI = 0, YA = 0;

  // --- page helpers (shell/page.h, shell/page_steps.h) -------------------------------
  // Line cursor: label column, line start, where the last text or box ended, current line.
  // W: pages, text and box steps, unit frames; R: pages, step tables.
  float XI0 = 0, XI1 = 0, XI2 = 0, YI1 = 0;
  // Saved places: where a later step fills a box or continues a line. W: drill pages (and
  // step rows that save); R: the same pages, step tables.
  float XJ1 = 0, YJ1 = 0, XJ2 = 0, YJ2 = 0, XJ3 = 0, YJ3 = 0, XJ4 = 0, YJ4 = 0;
  // Pelimar unit 2: the row its drills drew last. It lives for the whole run, so that a
  // drill's first problem is checked against the last row of the drill before it.
  // W and R: volume1/unit2_drills.
  float MAESU = 0;
};

}  // namespace shell
