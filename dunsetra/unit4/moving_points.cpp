/*
 * Draws the figure with two moving points and steps it one second per key. The points live in the
 * lesson's X_a and Y_a: set_figure_corners fills in the corners, place_moving_points derives P and
 * Q from them, and the drawing functions read them back, so the corners must be set before
 * anything is placed or drawn. The pages also call these helpers outside the animation.
 */
#include "dunsetra/unit4/moving_points.h"

#include <string>
#include <string_view>

#include "shell/figures/figure_points.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/interaction/prompts.h"

namespace dunsetra {

void draw_rectangle_abcd(shell::Lesson& L) {
  lettered_outline(L, {1, 2, 3, 4});
  shell::dotted_arc_between(L, 1, 4,
                            {.side = shell::kRightOfChord, .bulge = 0, .step = 10, .dots = 0, .label_colour = 0},
                            "20cm");
  shell::dotted_arc_between(L, 3, 4,
                            {.side = shell::kLeftOfChord, .bulge = 0, .step = 10, .dots = 0, .label_colour = 0},
                            "10cm");
}

void draw_moving_triangle(shell::Lesson& L) {
  fill_through(L, {5, 6, 2}, 13);
  const platform::RunRole labels(L.P, platform::Role::FigureLabel);

  // "P" beside P: level with A at the start, above B at the end, else just above P.
  L.P.disc(L.X_a(5), L.Y_a(5), 6, 3);
  // Exact float comparison works here because the coordinates are small whole numbers: at 10
  // seconds 60 + 30 * 10 is exactly B's 360.
  const float p_dy = L.Y_a(5) == L.Y_a(1) ? 0 : L.Y_a(5) == L.Y_a(2) ? -50 : -22;
  shell::text_step_cursor_kept(L, L.X_a(5) - 30, L.Y_a(5) + p_dy, 3, "P");
  // "Q" under Q, moved left of C at the end.
  L.P.disc(L.X_a(6), L.Y_a(6), 6, 3);
  const float q_dx = L.X_a(6) == L.X_a(3) ? -40 : -14;
  shell::text_step_cursor_kept(L, L.X_a(6) + q_dx, L.Y_a(6) + 10, 3, "Q");
}

void wipe_figure_box(shell::Lesson& L) {
  const shell::GridFrame& f = kRectangleFrame;
  shell::wipe_area(L, f.left - 50, f.top - 50, f.right + 100, f.bottom + 50);
}

// Writes only the coordinate that changes, so X(5) and Y(6) must already be set. Working from the
// corners, not the last position, lets a caller jump straight to a second: 6 gives Y(5) = 240 and
// X(6) = 960.
void place_moving_points(shell::Lesson& L, float second) {
  L.Y_a(5) = L.Y_a(1) + kRectangleCell * second;
  L.X_a(6) = L.X_a(2) + 2 * kRectangleCell * second;
}

void set_figure_corners(shell::Lesson& L, float x, float y, float columns, float rows, float size,
                        std::span<const CellPoint> corners) {
  points_from_cells(L, frame_without_grid(L, x, y, columns, rows, size), corners);
}

float animate_moving_points(shell::Lesson& L) {
  constexpr CellPoint kABCD[] = {{1, 0, 10}, {2, 0, 0}, {3, 20, 0}, {4, 20, 10}};
  const shell::GridFrame& f = kRectangleFrame;
  set_figure_corners(L, f.left, f.top, kRectangleColumns, kRectangleRows, kRectangleCell, kABCD);
  L.X_a(5) = L.X_a(1);
  L.Y_a(5) = L.Y_a(1);
  L.X_a(6) = L.X_a(2);
  L.Y_a(6) = L.Y_a(2);
  float second = 0;

  for (bool done = false; !done;) {
    draw_rectangle_abcd(L);
    // Must follow draw_rectangle_abcd, whose outline leaves the pen at 5.
    L.P.set_pen_width(7);
    draw_moving_triangle(L);
    // At 0 and 10 seconds a moving side has no length: no arc.
    if (second > 0 && second < 10) {
      shell::dotted_arc_between(L, 1, 5,
                                {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 7, .label_colour = 3},
                                shell::number_text(second) + "cm");
      shell::dotted_arc_between(L, 2, 6,
                                {.side = shell::kRightOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5},
                                shell::number_text(2 * second) + "cm");
    }
    if (shell::show_key_banner(L, "1で次へ。他のキーで動く") == "1") {
      done = true;
    } else {
      wipe_figure_box(L);
      second += 1;
    }
    // Wraps before placing, so 11 becomes 0 and P never passes B. On "1" the second is unchanged
    // and the points stay put.
    if (second > 10) second = 0;
    place_moving_points(L, second);
  }
  return second;
}

}  // namespace dunsetra
