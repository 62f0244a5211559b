// The lesson context: the platform handles and every field that several files share or that
// more than one folder reads; one per run (start-up) or per test, nothing in C++ globals.
// Scratch is the routine's own (a local, an argument or its file's own struct).
//
// Fields keep their short upper-case names; a string field ends in _s, an array is named
// like its field (T, T_s, F, F_s). The arrays X() and Y() are X_a and Y_a here, because
// the scalars X and Y (the text position) share their names.
#pragma once

#include <string>

#include "platform/core/runtime.h"
#include "typeset/state.h"

namespace shell {

struct Lesson : typeset::State {
  explicit Lesson(platform::Surface& surface) : typeset::State(surface) {}
  // A program may extend its lesson with the fields only its own units read
  // (volume1/pelimar_lesson.h); its units reach them through a checked cast.
  virtual ~Lesson() = default;

  // Each field: what it holds; who writes it (W) and who reads it (R), by folder or routine.
  std::string TITLE_s;  // the program's name. W: start_program; R: the main menu's heading

  // Answer field (shell/answer_field.h, shell/prompts.h).
  float KAIX = 1056;  // the field's x. W: start_program; R: answer field, prompts, wipes
  float KAIY = 648;   // the field's y. W: start_program; R: answer field, prompts, wipes
  float AINP = 0;  // the number typed. W: answer field, drill loop, moving points; R: menus, drill loop, pages

  // Arrays, sized once at start-up with these bounds and never resized.
  rt::Array<float> T{80};  // a problem's numbers. W: volume1/2 pages, step tables; R: the same, number strings
  rt::Array<std::string> T_s{80};  // their texts. W: fill_number_strings, pages; R: the same
  rt::Array<float> F{40};  // more numbers. W: volume1/2 pages, step tables; R: the same, number strings
  rt::Array<std::string> F_s{40};  // their texts. W: fill_number_strings, volume1, volume2 pages; R: the same
  rt::Array<float> X_a{40};  // figure points and saved places, x. W: pages; R: pages, figure points
  rt::Array<float> Y_a{40};  // their y. W and R: as X_a
  rt::Array<std::string> RAB_s{10};  // reduced roots. W and R: the rational-root pages of volume1 and volume2
  rt::Array2<float> G{10, 2};  // polygon vertices (x, y). W: applications' figures; R: grid polygon

  // Figure parameters (shell/arrow.h, directions.h, dotted_arc.h, marks.h, grid_polygon.h).
  float ZX0 = 0;  // corner vertex x; chord or arrow start. W: shell figures, applications; R: arrow, directions, arc, marks
  float ZY0 = 0;  // its y. W and R: as ZX0
  float ZX1 = 0;  // a corner's first ray point, x; a chord's end. W: as ZX0; R: as ZX0
  float ZY1 = 0;  // its y. W and R: as ZX1
  float ZX2 = 0;  // second ray point x. W: dotted arc, grid polygon, applications; R: directions, marks
  float ZY2 = 0;  // its y. W and R: as ZX2

  // Grid frame (shell/grid_polygon.h).
  float GGX = 0;   // the frame's corner, x. W: applications' figure frames; R: grid polygon
  float GGY = 0;   // its y. W and R: as GGX
  float SIZE = 0;  // a cell's size. W: applications' figure frames; R: grid polygon, applications' figures

  // Equal-length ticks (shell/marks.h).
  float AX = 0;     // the segment's start, x. W: applications (square in square); R: marks
  float AY = 0;     // its y. W and R: as AX
  float BX = 0;     // the segment's end, x. W and R: as AX
  float BY = 0;     // its y. W and R: as AX

  // Line cursor (shell/page.h, shell/page_steps.h).
  float XI0 = 0;  // the label column. W: step tables, volume2 and applications pages; R: the same, volume1
  float XI1 = 0;  // the line start. W: step tables, unit frames, pages of all three programs; R: the same
  float XI2 = 0;  // where the last text or box ended. W: text and box steps, pages; R: step tables, pages
  float YI1 = 0;  // the current line. W: step tables, text steps, unit frames, pages; R: the same, wipes
  // Saved places: where a later step fills a box or continues a line. W: drill pages of
  // volume1 and volume2 and step rows that save (.saving); R: the same pages, step tables
  // (xj, yj), applications (unit 3's folded box reads YJ1, unit 4's second column XJ1, YJ1),
  // volume2's three methods (its right column).
  float XJ1 = 0;  // 1st, x
  float YJ1 = 0;  // 1st, y
  float XJ2 = 0;  // 2nd, x
  float YJ2 = 0;  // 2nd, y
  float XJ3 = 0;  // 3rd, x
  float YJ3 = 0;  // 3rd, y
  float XJ4 = 0;  // 4th, x
  float YJ4 = 0;  // 4th, y
};

}  // namespace shell
