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

struct Lesson : typeset::State {
  explicit Lesson(platform::Surface& surface) : typeset::State(surface) {}

  std::string TITLE_s;  // the program's name

  // Answer field.
  float KAIX = 1056, KAIY = 648;
  float AINP = 0;
  std::string AINP_s;
  float XX = 0, YY = 0;  // the field's pen: top-left of the cell the next glyph takes

  float CCC0 = 0;     // the caller's text colour, held by the key waits
  float SENTAKU = 0;  // the number chosen in a unit's sub-menu

  // Fraction reduction: numerator and denominator in, the gcd out (the reduced text goes to
  // A2_s, which the two-line box shares).
  float DS = 0, DB = 0, X3 = 0;
  // Positions of the marker strip_markup is deleting.
  float TA1 = 0, TA2 = 0, TA3 = 0;

  // Arrays, sized once at start-up with these bounds and never resized.
  rt::Array<float> T{80};
  rt::Array<std::string> T_s{80};
  rt::Array<float> F{40};
  rt::Array<std::string> F_s{40};
  rt::Array<float> X_a{40};
  rt::Array<float> Y_a{40};
  rt::Array<float> U{40};
  rt::Array<float> V{40};
  rt::Array<std::string> X_s{20};
  rt::Array<std::string> RAB_s{10};
  rt::Array2<float> G{10, 2};

  // Figure parameters.
  float ZX0 = 0, ZY0 = 0, ZX1 = 0, ZY1 = 0, ZX2 = 0, ZY2 = 0, ZX = 0, ZY = 0;
  float NAGASA = 0, HOUKOU = 0, TAKASA = 0, ITI = 0;
  std::string AAA_s;

  // --- figure routines -------------------------------------------------------------
  // Square root k*sqrt(r): R1B in (n) and out (r), R1A out (k), R1I the trial root.
  float R1A = 0, R1B = 0, R1I = 0;
  // Directions: 3.14159, stored by the direction routines; the last direction; the two
  // ray directions of a corner and the direction halving the turn between them.
  float PI = 0, HHP = 0, HH3 = 0, HH4 = 0, HH5 = 0;
  float KAKKO1 = 0;  // KAKKO held across a width measurement
  // Dotted arc: chord ends kept, half chord, chord direction, angle range and angle.
  float ZX11 = 0, ZY11 = 0, ZX12 = 0, ZY12 = 0;
  float RR = 0, H = 0, D1 = 0, D2 = 0, HH = 0, R = 0;
  float ZX3 = 0, ZY3 = 0, ZX4 = 0, ZY4 = 0, ZX5 = 0, ZY5 = 0;
  float II = 0;  // loop counter of the figure routines (pages count in it too)
  // Vector, length, unit direction and moved point (arc, ticks, arrow); DY is also the
  // half-height allowed for an angle label.
  float CX = 0, CY = 0, D = 0, DX = 0, DY = 0, EX = 0, EY = 0;
  // Grid frame: corner, cell size, columns; the frame's corners and origin.
  float GGX = 0, GGY = 0, SIZE = 0, YOKO = 0;
  float GX0 = 0, GY0 = 0, GX1 = 0, GY1 = 0, GX2 = 0, GY2 = 0;
  // Labelled polygon: vertex count, outline pen width, label distance, rows, first code.
  float KAKU = 0, SIZE1 = 0, NAGASA1 = 0, KJ1 = 0, KJ2 = 0, KJ3 = 0;
  // Equal-length ticks: the segment, count, spacing, tick ends.
  float AX = 0, AY = 0, BX = 0, BY = 0, HONSU = 0, AIDA = 0, AIDA1 = 0;
  float AX1 = 0, AY1 = 0, AX2 = 0, AY2 = 0;
  // Arrow: which end gets the head, and 2 for a head at both ends.
  float MUKI = 0, YA = 0;

  // --- page helpers (shell/page.h, shell/page_steps.h) -------------------------------
  // Line cursor: label column, line start, where the last text or box ended, current line.
  float XI0 = 0, XI1 = 0, XI2 = 0, YI1 = 0;
  // Saved places: where a later step fills a box or continues a line.
  float XJ1 = 0, YJ1 = 0, XJ2 = 0, YJ2 = 0, XJ3 = 0, YJ3 = 0, XJ4 = 0, YJ4 = 0;
  // Pelimar unit 2: the row its drills drew last. It lives for the whole run, so that a
  // drill's first problem is checked against the last row of the drill before it.
  float MAESU = 0;
};

}  // namespace shell
