#include "shell/figures/grid_polygon.h"

#include "platform/core/runtime.h"
#include "platform/core/surface.h"
#include "platform/core/text.h"
#include "shell/figures/directions.h"

namespace shell {

namespace {

// The colour of the grid's heavy lines.
constexpr int kHeavyLineColour = 14;

// Grid line `n` (0 at the left or bottom edge): every fifth one heavy, the others thin.
void draw_grid_line(Lesson& L, float n, float x1, float y1, float x2, float y2) {
  if (rt::mod(n, 5) == 0) {
    L.P.set_pen_width(3);
    L.P.line(x1, y1, x2, y2, kHeavyLineColour);
  } else {
    L.P.set_pen_width(1);
    L.P.line(x1, y1, x2, y2, rt::to_int(L.CCC2));
  }
}

}  // namespace

GridFrame draw_grid(Lesson& L, float columns, float rows) {
  const GridFrame f{.left = L.GGX,
                    .top = L.GGY,
                    .right = rt::checked(L.GGX + L.SIZE * columns),
                    .bottom = rt::checked(L.GGY + L.SIZE * rows)};
  // Thin lines in the page colour would not show: the frame alone, the pen not touched.
  if (L.CCC2 == platform::kPageColour) return f;

  const int pen = L.P.pen_width();
  // Every count draws at least its first line. A count that stops growing (past 2^24) ends
  // the loop.
  float n = 0;
  do {
    const float x = rt::checked(f.left + L.SIZE * n);
    draw_grid_line(L, n, x, f.top, x, f.bottom);
    n += 1;
  } while (n <= columns && n + 1 != n);
  n = 0;
  do {
    const float y = rt::checked(f.bottom - L.SIZE * n);
    draw_grid_line(L, n, f.left, y, f.right, y);
    n += 1;
  } while (n <= rows && n + 1 != n);
  L.P.set_pen_width(pen);
  return f;
}

void draw_labelled_polygon(Lesson& L, const PolygonStyle& style) {
  const int pen = L.P.pen_width();
  const float count = style.corners;
  const int colour = rt::to_int(L.CCC2);
  float vertex = 1;
  do {
    const float next = vertex == count ? 1 : vertex + 1;
    L.P.set_pen_width(rt::to_int(style.outline_pen));
    L.P.line(rt::checked(L.G(vertex, 1)), rt::checked(L.G(vertex, 2)),
             rt::checked(L.G(next, 1)), rt::checked(L.G(next, 2)), colour);
    vertex += 1;
  } while (vertex <= count);
  // Lettered, the figure goes on at the outline's width; unlettered, at the width it had.
  if (!style.letter.empty())
    label_vertices_with_letters(L, count, style.letter, style.letter_distance);
  else
    L.P.set_pen_width(pen);
}

void label_vertices_with_letters(Lesson& L, float corners, std::string_view first, float distance) {
  const float first_code = static_cast<float>(text::asc(first));
  float vertex = 1;
  do {
    // The rows of the two vertices after this one, cyclic.
    float next = vertex + 1;
    if (next > corners) next -= corners;
    float after_next = vertex + 2;
    if (after_next > corners) after_next -= corners;
    const Corner corner{.vertex = {L.G(vertex, 1), L.G(vertex, 2)},
                        .first = {L.G(next, 1), L.G(next, 2)},
                        .second = {L.G(after_next, 1), L.G(after_next, 2)}};
    draw_angle_label(L, corner, text::chr(rt::to_int(first_code - 1 + vertex)),
                     {.distance = distance, .order = RayOrder::kSwapRays});
    vertex += 1;
  } while (vertex <= corners);
}

}  // namespace shell
