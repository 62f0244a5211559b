/*
 * Builds the area picture of completing the square from boxes painted over one another, and alters
 * it in stages separated by key waits. draw_area_model has to run first, since it fills the grid
 * in L.X_a and L.Y_a that the other routines read; its caller sets X(31) beforehand. The two
 * stepping routines share move_halves and then differ in how they treat the corner. Nothing is
 * redrawn as a whole between stages, so each box relies on what the earlier ones left on the page.
 */
#include "pelimar/unit4/area_figure.h"

#include <string_view>

#include "platform/core/surface.h"
#include "shell/figures/figure_points.h"
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"

namespace pelimar {

namespace {

// Fills of the figure's boxes.
constexpr float kSquare = 11;     // x^2
constexpr float kRectangle = 13;  // 2ax and its halves
constexpr float kCorner = 7;      // ②, that is ①^2

// A box of the figure: top-left (x, y), w x h, border 3, `text` centred in colour 0. Filled
// in the page colour, only its border shows.
void box(shell::Lesson& L, float x, float y, float w, float h, float fill, std::string_view text = {}) {
  shell::boxed_text_cursor_kept(L, x, y, w, h, 3, fill, 0, text);
}

// The rectangle cut in two, its right half turned under the square, both marked "①".
void move_halves(shell::Lesson& L) {
  const auto& X = L.X_a;
  const auto& Y = L.Y_a;
  // The label "6x" is centred on the cut at X(33), so both halves are repainted without text to
  // remove it.
  box(L, X(33), Y(31), 80, 120, platform::kPageColour);
  box(L, X(32), Y(31), 80, 120, kRectangle);
  shell::wait_for_key(L);
  // The 80 x 120 half becomes 120 x 80, which keeps its area and fits the square's width.
  box(L, X(31), Y(32), 120, 80, kRectangle);
  shell::wait_for_key(L);
  shell::dotted_arc(L, X(31), Y(32), X(31), Y(33),
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 9, .dots = 0, .label_colour = 0},
                    "①");
  shell::dotted_arc(L, X(32), Y(31), X(33), Y(31),
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 9, .dots = 0, .label_colour = 0},
                    "①");
}

}  // namespace

void draw_area_model(shell::Lesson& L, const std::string& two_a, bool corner_box) {
  auto& X = L.X_a;
  auto& Y = L.Y_a;
  shell::wipe_area(L, X(31) - 88, 0, 1320, 1800);
  // The box sizes below are literals, so they must change together with these gaps: 160 is
  // X(34)-X(32), and 80 is half of it.
  X(32) = X(31) + 120;
  X(33) = X(32) + 80;
  X(34) = X(33) + 80;
  X(35) = X(34) + 60;
  X(36) = X(35) + 27;
  X(37) = X(36) + 80;
  Y(31) = 100;
  Y(32) = Y(31) + 120;
  Y(33) = Y(32) + 80;
  Y(34) = Y(33) + 40;
  Y(35) = Y(34) + 120;

  // x^2+2ax, measured above and at the left.
  box(L, X(32), Y(31), 160, 120, kRectangle, two_a + "x");
  box(L, X(31), Y(31), 120, 120, kSquare, "x^2");
  // Sides are judged walking from the first point to the second with y growing downwards. Going
  // down, the right lies at smaller x, so this arc bulges from 704 out to 688; going right, the
  // left lies above.
  shell::dotted_arc(L, X(31), Y(31), X(31), Y(32),
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 7, .dots = 0, .label_colour = 3},
                    "x");
  shell::dotted_arc(L, X(31), Y(31), X(32), Y(31),
                    {.side = shell::kLeftOfChord, .bulge = 16, .step = 6, .dots = 0, .label_colour = 3},
                    "x");
  shell::dotted_arc(L, X(32), Y(31), X(34), Y(31),
                    {.side = shell::kLeftOfChord, .bulge = 16, .step = 6, .dots = 0, .label_colour = 3},
                    two_a);

  // (x+①)^2 in outline, its arcs inside it.
  box(L, X(31), Y(34), 120, 120, kSquare);
  box(L, X(31), Y(35), 120, 80, platform::kPageColour);
  box(L, X(32), Y(34), 80, 120, platform::kPageColour);
  box(L, X(32), Y(35), 80, 80, platform::kPageColour);
  // The sides are swapped from those of the upper figure, which turns the arcs inwards, here from
  // 704 to 720.
  shell::dotted_arc(L, X(31), Y(34), X(31), Y(35),
                    {.side = shell::kLeftOfChord, .bulge = 16, .step = 7, .dots = 0, .label_colour = 0},
                    "x");
  shell::dotted_arc(L, X(31), Y(34), X(32), Y(34),
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 6, .dots = 0, .label_colour = 0},
                    "x");
  shell::dotted_arc(L, X(32), Y(34), X(33), Y(34),
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 8, .dots = 0, .label_colour = 0},
                    "①");
  shell::dotted_arc(L, X(31), Y(35), X(31), Y(35) + 80,
                    {.side = shell::kLeftOfChord, .bulge = 16, .step = 8, .dots = 0, .label_colour = 0},
                    "①");

  if (corner_box) box(L, X(34), Y(31), 60, 120, kCorner, "②");
}

void move_half_rectangle(shell::Lesson& L, bool corner_box) {
  move_halves(L);
  shell::wait_for_key(L);
  // Only the fill and text go; the border stays. The wait below is outside the condition, so four
  // keys are needed either way.
  if (corner_box) box(L, L.X_a(34), L.Y_a(31), 60, 120, platform::kPageColour);
  shell::wait_for_key(L);
  box(L, L.X_a(32), L.Y_a(32), 80, 80, kCorner, "②");
}

void move_half_rectangle_both_sides(shell::Lesson& L, const std::string& right_side) {
  const auto& X = L.X_a;
  const auto& Y = L.Y_a;
  move_halves(L);
  shell::wait_for_key(L);
  // The corner is first marked in the page colour as the missing piece, and gets its own fill only
  // at the end.
  box(L, X(32), Y(32), 80, 80, platform::kPageColour, "②");
  shell::wait_for_key(L);
  box(L, X(34), Y(31), 60, 120, kCorner, "②");
  shell::wait_for_key(L);
  box(L, X(37), Y(31), 60, 120, kCorner, "②");
  shell::wait_for_key(L);
  // The left box empties because its area goes into the corner, while the right one stays as the
  // amount added to that side.
  box(L, X(34), Y(31), 60, 120, platform::kPageColour);
  shell::wait_for_key(L);
  box(L, X(32), Y(32), 80, 80, kCorner, "②");
  shell::wait_for_key(L);
  const platform::RunRole label(L.P, platform::Role::FigureLabel);
  // For X(31)=704 the text starts at (1111, 230), just under the boxes, which end at 220.
  shell::text_step_cursor_kept(L, X(36) + 40, Y(32) + 10, 5, right_side);
}

// Call this after draw_area_model, whose wipe would otherwise erase the box.
void draw_right_side_box(shell::Lesson& L, const std::string& right_side) {
  shell::text_step_cursor_kept(L, L.X_a(35), L.Y_a(31) + 40, 5, "=");
  box(L, L.X_a(36), L.Y_a(31), 80, 120, platform::kPageColour, right_side);
}

}  // namespace pelimar
