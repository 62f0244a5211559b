// Unit 6 page ⑦: the square EFGH has its corners on the sides of the square ABCD of side
// 20 cm, AE = BF = CG = DH = x cm, and its area is 250 cm^2. The figure is built in three
// key-stepped stages while the text on the left explains; then the equation is worked one
// line per key.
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
enum Point { A = 1, B, C, D, E, F, G, H };

// The figure's cells are 30 pixels; the inner square's corners stand this many cells from A,
// B, C and D.
constexpr float kCell = 30;
constexpr float kInset = 3;

void place_points(shell::Lesson& L, const shell::GridFrame& frame) {
  auto& X = L.X_a;
  auto& Y = L.Y_a;
  X(A) = 0;
  Y(A) = 10;
  X(B) = X(A);
  Y(B) = 0;
  X(C) = X(B) + 10;
  Y(C) = Y(B);
  X(D) = X(C);
  Y(D) = Y(A);
  X(E) = X(A);
  Y(E) = Y(A) - kInset;
  X(F) = X(B) + kInset;
  Y(F) = Y(B);
  X(G) = X(C);
  Y(G) = Y(C) + kInset;
  X(H) = X(D) - kInset;
  Y(H) = Y(D);
  cells_to_pixels(L, frame, {A, B, C, D, E, F, G, H});
}

// The square through four points, outlined 5 wide in colour 0 and lettered from `first`.
void lettered_square(shell::Lesson& L, Point p1, const char* first) {
  lettered_outline(L, {p1, p1 + 1, p1 + 2, p1 + 3}, first);
}

void outer_square(shell::Lesson& L) {
  place_points(L, frame_without_grid(L, 800, 100, 10, 10, kCell));
  lettered_square(L, A, "A");
}

// One tick on the side from `from` to the inner corner `to`, `shift` along it.
void tick(shell::Lesson& L, Point from, Point to, float shift) {
  shell::draw_equal_ticks(L, {L.X_a(from), L.Y_a(from)}, {L.X_a(to), L.Y_a(to)},
                          {.count = 1, .spacing = 8, .shift = shift, .half_length = 20}, 3);
}

void inner_square(shell::Lesson& L) {
  lettered_square(L, E, "E");
  fill_through(L, {E, H, G, F}, 13);
  shell::dotted_arc_between(L, B, C,
                            {.side = shell::kRightOfChord, .bulge = 40, .step = 10, .dots = 7, .label_colour = 7},
                            "20cm");
  tick(L, A, E, -10);
  tick(L, B, F, 0);
  tick(L, C, G, -10);
  tick(L, D, H, -10);
}

void corner_triangles(shell::Lesson& L) {
  fill_through(L, {E, F, B}, 11);
  fill_through(L, {F, G, C}, 11);
  fill_through(L, {G, H, D}, 11);
  fill_through(L, {H, E, A}, 11);
  shell::dotted_arc_between(L, A, E,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 7, .label_colour = 7},
                            "xcm");
}

void side_and_area(shell::Lesson& L) {
  shell::dotted_arc_between(L, A, H,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 7, .label_colour = 7},
                            "20-x(cm)");
  figure_label(L, L.X_a(A) + 70, L.Y_a(A) + 4 * kCell, 3, "250cm^2");
}

constexpr Step kSquareInSquare[] = {
    action<review_header, 6, 7, 1>(),
    action(outer_square),
    key_wait(),
    action(inner_square),
    key_wait(),
    work("AE=xcm", 50),
    after("とすると、"),
    work("正方形EFGH=正方形ABCD-4*△AEH", 50, 7),
    action(corner_triangles),
    key_wait(),
    work("AH=20-x(cm)", 50, 3),
    after("だから"),
    action(side_and_area),
    key_wait(),
    work("20*20-ﾀ1/2ﾀx(20-x)*4=250", 60),
    key_wait(),
    work("400-2x(20-x)=250", 60),
    key_wait(),
    work("200-x(20-x)=125", 50),
    key_wait(),
    work("200-20x+x^2-125=0", 50),
    key_wait(),
    work("x^2-20x+75=0", 50),
    key_wait(),
    work("(x-5)(x-15)=0", 50),
    key_wait(),
    work("x=5,15", 50, 3),
    key_wait(),
    work("どちらも問題にあっている。", 50),
    key_wait(),
    text_row(after_text(50), line(), 5, "答　5cmと15cm"),
};

}  // namespace

void show_review6_square_in_square_page(shell::Lesson& L) { run_steps(L, kSquareInSquare); }

}  // namespace dunsetra
