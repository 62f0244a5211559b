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
void draw_grid_line(Lesson& L, float n, float x1, float y1, float x2, float y2, int colour) {
  if (rt::mod(n, 5) == 0) {
    L.P.set_pen_width(3);
    L.P.line(x1, y1, x2, y2, kHeavyLineColour);
  } else {
    L.P.set_pen_width(1);
    L.P.line(x1, y1, x2, y2, colour);
  }
}

}  // namespace

GridFrame draw_grid(Lesson& L, platform::Point origin, float cell, float columns, float rows, float colour) {
  const GridFrame f{.left = origin.x,
                    .top = origin.y,
                    .right = rt::checked(origin.x + cell * columns),
                    .bottom = rt::checked(origin.y + cell * rows),
                    .cell = cell};
  // Thin lines in the page colour would not show: the frame alone, the pen not touched.
  if (colour == platform::kPageColour) return f;

  const int thin = rt::to_int(colour);
  const int pen = L.P.pen_width();
  // Every count draws at least its first line. A count that stops growing (past 2^24) ends
  // the loop.
  float n = 0;
  do {
    const float x = rt::checked(f.left + cell * n);
    draw_grid_line(L, n, x, f.top, x, f.bottom, thin);
    n += 1;
  } while (n <= columns && n + 1 != n);
  n = 0;
  do {
    const float y = rt::checked(f.bottom - cell * n);
    draw_grid_line(L, n, f.left, y, f.right, y, thin);
    n += 1;
  } while (n <= rows && n + 1 != n);
  L.P.set_pen_width(pen);
  return f;
}

void draw_labelled_polygon(Lesson& L, std::span<const platform::Point> vertices, const PolygonStyle& style) {
  if (vertices.empty()) return;
  const int pen = L.P.pen_width();
  const int colour = rt::to_int(style.outline_colour);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const platform::Point from = vertices[i], to = vertices[(i + 1) % vertices.size()];
    L.P.set_pen_width(rt::to_int(style.outline_pen));
    L.P.line(rt::checked(from.x), rt::checked(from.y), rt::checked(to.x), rt::checked(to.y), colour);
  }
  // Lettered, the figure goes on at the outline's width; unlettered, at the width it had.
  if (!style.letter.empty())
    label_vertices_with_letters(L, vertices, style.letter, style.letter_distance, style.letter_colour);
  else
    L.P.set_pen_width(pen);
}

void label_vertices_with_letters(Lesson& L, std::span<const platform::Point> vertices, std::string_view first,
                                 float distance, float colour) {
  const int first_code = text::asc(first);
  const std::size_t n = vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The vertex and the two after it, cyclic.
    const Corner corner{.vertex = vertices[i], .first = vertices[(i + 1) % n], .second = vertices[(i + 2) % n]};
    draw_angle_label(L, corner, text::chr(first_code + static_cast<int>(i)), colour,
                     {.distance = distance, .order = RayOrder::kSwapRays});
  }
}

}  // namespace shell
