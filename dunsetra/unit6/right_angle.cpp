// Unit 6 page ⑥: OA = 10 cm and OB = 20 cm at a right angle, C the midpoint of OB; P moves
// from A towards O and Q from C towards B, 1 cm a second. After how many seconds is the
// rectangle on OP and OQ 36 cm^2? The figure shows P and Q 3 cm on; the working follows
// one group of lines per key.
#include "dunsetra/figure_frame.h"
#include "dunsetra/unit6/review_figure.h"
#include "dunsetra/review_frame.h"
#include "dunsetra/unit6/pages.h"
#include "shell/pages/answer_rows.h"
#include "shell/figures/figure_points.h"
#include "shell/figures/marks.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Indices of the figure's points in X(), Y().
enum Point { B = 1, O = 2, A = 3, P = 5, Q = 6, Corner = 7, C = 10 };

// One cell is 1 cm; P and Q have moved 3 cm.
constexpr CellPoint kCells[] = {{B, 0, 20}, {O, 0, 0},  {A, 10, 0},     {C, 0, 10},
                                {P, 7, 0},  {Q, 0, 13}, {Corner, 7, 13}};

void draw_right_angle_figure(shell::Lesson& L) {
  points_from_cells(L, frame_without_grid(L, 800, 50, 10, 20, 25), kCells);
  auto& X = L.X_a;
  auto& Y = L.Y_a;

  L.P.line(X(O), Y(O), X(B), Y(B), 0);
  L.P.line(X(O), Y(O), X(A), Y(A), 0);
  figure_label(L, X(O) - 14, Y(O) + 10, 0, "O");
  figure_label(L, X(A) - 14, Y(A) + 10, 0, "A");
  figure_label(L, X(B) - 40, Y(B) - 22, 0, "B");
  fill_through(L, {P, Corner, Q, O}, 13);
  L.P.disc(X(C), Y(C), 6, 0);
  figure_label(L, X(C) - 40, Y(C) - 22, 0, "C");
  L.P.disc(X(P), Y(P), 6, 3);
  figure_label(L, X(P) - 48, Y(P) + 4, 3, "←P");
  L.P.disc(X(Q), Y(Q), 6, 3);
  figure_label(L, X(Q) - 68, Y(Q) - 22, 3, "↑Q");

  shell::dotted_arc_between(L, O, A,
                            {.side = shell::kRightOfChord, .bulge = 40, .step = 10, .dots = 7, .label_colour = 7},
                            "10cm");
  shell::dotted_arc_between(L, B, O,
                            {.side = shell::kRightOfChord, .bulge = 60, .step = 5, .dots = 7, .label_colour = 7},
                            "20cm");
  shell::dotted_arc_between(L, C, O,
                            {.side = shell::kRightOfChord, .bulge = 20, .step = 10, .dots = 3, .label_colour = 3},
                            "10cm");

  // The square corner at O, inside the angle AOB.
  shell::draw_right_angle_mark(L, {.vertex = {X(O), Y(O)}, .first = {X(A), Y(A)}, .second = {X(B), Y(B)}},
                              shell::RayOrder::kSwapRays, 30, 5);
}

// The two lengths t cm that P and Q have moved, and the area in the rectangle's corner.
void mark_moved_lengths(shell::Lesson& L) {
  shell::dotted_arc_between(L, C, Q,
                            {.side = shell::kRightOfChord, .bulge = 20, .step = 15, .dots = 5, .label_colour = 5},
                            "tcm");
  shell::dotted_arc_between(L, A, P,
                            {.side = shell::kRightOfChord, .bulge = 20, .step = 15, .dots = 5, .label_colour = 5},
                            "tcm");
  figure_label(L, L.X_a(Corner), L.Y_a(Corner), 3, "36cm^2");
}

constexpr Step kMovingPoints[] = {
    action<review_header, 6, 6, 1>(),
    action(draw_right_angle_figure),
    key_wait(),
    work("t秒後", 50, 3),
    after("に長方形の面積が、"),
    work("36cm^2になるとする。", 60),
    action(mark_moved_lengths),
    key_wait(),
    work("OQ=", 60),
    key_wait(),
    after("10+t(cm)", 3),
    work("OP=", 50),
    key_wait(),
    after("10-t(cm)", 3),
    after(" だから"),
    key_wait(),
    work("(10+t)(10-t)=36", 50),
    key_wait(),
    work("100-t^2=36", 50),
    key_wait(),
    work("t^2=100-36=64", 50),
    key_wait(),
    work("t=@8", 50, 3),
    key_wait(),
    work("t=-8 は問題にあわない。", 50),
    key_wait(),
    result("答　8秒後", 60),
};

}  // namespace

void show_review6_moving_points_page(shell::Lesson& L) { run_steps(L, kMovingPoints); }

}  // namespace dunsetra
