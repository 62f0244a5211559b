// The square-root drills of unit 2 (pages ①, ③ and ④): their random problems and how one
// problem is laid out, shown and answered.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"
#include "pelimar/pelimar_lesson.h"

namespace pelimar {

// The repeat guard: `drawn` is the row a drill just drew. When it equals the row drawn
// before it (MAESU) it is replaced by `fallback` and MAESU keeps its value; otherwise
// MAESU = drawn. Returns the row to use.
float guard_drill_row(PelimarLesson& L, float drawn, float fallback);

// A row 1..rows drawn as int(r*rows + 1), through the repeat guard.
float pick_drill_row(PelimarLesson& L, int rows, float fallback);

// One problem of a drill, as drawn: the numbered problem line and the answer that fills the
// box (formula markup), and for drill ① the area written in its square.
struct DrillProblem {
  std::string line;
  std::string answer;
  std::string area;
};

// The numbers of a problem as drawn: the row of the drill's table (NO) and the coefficients
// a, b (and k for ⑧ and ⑨); drill ① has its row only.
struct DrillValues {
  float no = 0;
  float a = 0, b = 0, k = 0;
};

// The value s in row `no` of drill `number`'s table (drills 2 to 5, 7 to 9, 11 and 12).
float drill_table_value(int number, float no);

// The draws of a new problem of drill `number` (1 to 5, 7 to 9, 11 or 12, as numbered on
// the pages), in the drill's order: the row picked, the coefficients drawn and b computed.
DrillValues draw_drill_values(PelimarLesson& L, int number);

// The texts of the problem drawn as `v`: the problem line and its answer (drill ①: its
// row's texts).
DrillProblem compose_drill_problem(int number, const DrillValues& v);

// Both: a new problem of drill `number`.
DrillProblem make_drill_problem(PelimarLesson& L, int number);

// Where a drill stands on its page and how its band is wiped.
struct DrillLayout {
  int number;
  float xi1;           // the drill's column
  bool wipe_from_xi1;  // the band wipe starts at XI1 (else at x 0)
  float wipe_dy;       // the band wipe's top, from the band's top
  float wipe_h;        // its height (1320 wide)
  float problem_dy;    // the problem line, from the band top
  float answer_dx;     // "x=", from XI1
  float answer_dy;     // "x=", from the problem line
  float box_h;         // the answer box, 176 wide
  float next_dy;       // the next drill's band top: YI1 + next_dy (YI1 the "x=" line)
};

// Runs a drill in its band, which starts at y `top`: problem after problem until 1 is typed
// at the next-step prompt. Sets XI1 from the layout first; returns the next drill's band top.
// `L` is the run's PelimarLesson.
float run_unit2_drill(shell::Lesson& L, const DrillLayout& d, float top);

}  // namespace pelimar
