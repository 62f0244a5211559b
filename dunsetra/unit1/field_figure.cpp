#include "dunsetra/unit1/field_figure.h"

#include <string_view>

#include "dunsetra/figure_frame.h"
#include "shell/figures/figure_points.h"
#include "shell/figures/grid_polygon.h"
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"

namespace dunsetra {

namespace {

// The grid: its top-left, its cells' side, its size in cells.
constexpr platform::Point kFieldOrigin{800, 80};
constexpr float kFieldCell = 35;
constexpr float kFieldColumns = 11, kFieldRows = 10;

constexpr CellPoint kCells[] = {
    {1, 0, 10}, {3, 11, 0}, {5, 0, 5},  {7, 11, 4},  {9, 6, 10},  {11, 7, 0},
    {13, 6, 5}, {15, 7, 4}, {17, 1, 5}, {18, 1, 4},  {19, 6, 9},  {20, 7, 9},
};

// A filled box from point a to point b, border 0.
void fill_between(shell::Lesson& L, int a, int b, int fill) {
  L.P.fill(L.X_a(a), L.Y_a(a), L.X_a(b), L.Y_a(b), 0, fill);
}

void wait_if_stepping(shell::Lesson& L, bool stepping) {
  if (stepping) shell::wait_for_key(L);
}

// A side's dimension arc: bulge 32 pixels, dots in colour 0, the label in colour 3 moved
// `label_dx` pixels right.
void side_arc(shell::Lesson& L, float x0, float y0, float x1, float y1, float step,
              std::string_view label, float label_dx) {
  shell::dotted_arc(
      L, x0, y0, x1, y1,
      {.side = shell::kRightOfChord, .bulge = 32, .step = step, .dots = 0, .label_colour = 3, .label_dx = label_dx},
      label);
}

// Everything inside the land, after a slide: the land, both paths, the crossing boxed.
void redraw_land(shell::Lesson& L) {
  fill_between(L, 1, 3, 13);
  fill_between(L, 5, 7, 11);
  fill_between(L, 9, 11, 11);
  fill_between(L, 13, 15, 11);
  draw_path_width_arrows(L);
}

}  // namespace

void draw_tulip_field(shell::Lesson& L, bool stepping) {
  const shell::GridFrame frame = shell::draw_grid(L, kFieldOrigin, kFieldCell, kFieldColumns, kFieldRows, 3);
  L.P.set_pen_width(5);
  points_from_cells(L, frame, kCells);

  fill_between(L, 1, 3, 13);
  wait_if_stepping(L, stepping);
  side_arc(L, L.X_a(1), L.Y_a(1), L.X_a(1), L.Y_a(3), 4, "15m", 8);
  side_arc(L, L.X_a(1), L.Y_a(3), L.X_a(3), L.Y_a(3), 5, "16m", 0);
  wait_if_stepping(L, stepping);

  fill_between(L, 5, 7, 11);
  fill_between(L, 9, 11, 11);
  // Over the black edges the two path boxes leave inside the crossing: one open cross.
  L.P.box(L.X_a(13), L.Y_a(13), L.X_a(15), L.Y_a(15), 11);
}

void draw_path_width_arrows(shell::Lesson& L) {
  const platform::RunRole labels(L.P, platform::Role::FigureLabel);
  shell::double_arrow_between(L, 17, 18, 7, 8);
  shell::text_step_cursor_kept(L, L.X_a(17) + 4, L.Y_a(17), 7, "xm");
  shell::double_arrow_between(L, 19, 20, 7, 8);
  shell::text_step_cursor_kept(L, L.X_a(19) - 14, L.Y_a(19), 7, "xm");
}

void draw_unlabelled_width_arrows(shell::Lesson& L) {
  shell::double_arrow_between(L, 17, 18, 7, 8);
  shell::double_arrow_between(L, 19, 20, 7, 8);
}

void slide_vertical_path_right(shell::Lesson& L) {
  for (int i : {9, 11, 13, 15}) L.X_a(i) += kFieldCell;
  L.X_a(19) = L.X_a(9);
  L.X_a(20) = L.X_a(19) + kFieldCell;
  redraw_land(L);
}

void slide_horizontal_path_down(shell::Lesson& L) {
  for (int i : {5, 7, 13, 15}) L.Y_a(i) += kFieldCell;
  L.Y_a(17) = L.Y_a(5);
  L.Y_a(18) = L.Y_a(5) + kFieldCell;
  redraw_land(L);
}

}  // namespace dunsetra
