/*
 * Turns figure points from cells into pixels in the lesson's X(), Y(), then draws polygons from
 * them by index, so conversion has to come before filling or outlining.
 */
#include "dunsetra/figure_frame.h"

#include <vector>

#include "platform/core/surface.h"

namespace dunsetra {

shell::GridFrame frame_without_grid(shell::Lesson& L, float x, float y, float columns, float rows, float size) {
  return shell::draw_grid(L, {x, y}, size, columns, rows, platform::kPageColour);
}

// Converts in place, so an index listed twice or converted again would have its pixels scaled as
// if they were cells. With left 100, bottom 500 and cell 50, (2, 3) becomes (200, 350).
void cells_to_pixels(shell::Lesson& L, const shell::GridFrame& f, std::initializer_list<int> points) {
  for (int i : points) {
    const auto k = static_cast<float>(i);
    L.X_a(k) = f.left + f.cell * L.X_a(k);
    L.Y_a(k) = f.bottom - f.cell * L.Y_a(k);
  }
}

// Reads cells from `points` and overwrites X(), Y(), so repeating the call gives the same pixels.
void points_from_cells(shell::Lesson& L, const shell::GridFrame& f, std::span<const CellPoint> points) {
  for (const CellPoint& p : points) {
    L.X_a(p.index) = f.left + f.cell * p.x;
    L.Y_a(p.index) = f.bottom - f.cell * p.y;
  }
}

namespace {

// The points X(i), Y(i) in the order given.
std::vector<platform::Point> points_at(const shell::Lesson& L, std::initializer_list<int> points) {
  std::vector<platform::Point> pts;
  for (int i : points) pts.push_back({L.X_a(static_cast<float>(i)), L.Y_a(static_cast<float>(i))});
  return pts;
}

}  // namespace

void fill_through(shell::Lesson& L, std::initializer_list<int> points, int fill) {
  std::vector<platform::Point> pts = points_at(L, points);
  // front() needs an element, so `points` must not be empty.
  pts.push_back(pts.front());
  L.P.polygon(pts, 0, fill);
}

void lettered_outline(shell::Lesson& L, std::initializer_list<int> points, const char* first) {
  shell::draw_labelled_polygon(
      L, points_at(L, points),
      {.outline_pen = 5, .outline_colour = 0, .letter = first, .letter_distance = 10, .letter_colour = 0});
}

}  // namespace dunsetra
