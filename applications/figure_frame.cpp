/*
 * Places figures on a cell grid and draws them through the numbered points held in L. Cells become
 * pixels first, and the fill and the outline then read those pixels.
 */
#include "applications/figure_frame.h"

#include <vector>

#include "platform/core/surface.h"

namespace applications {

shell::GridFrame frame_without_grid(shell::Lesson& L, float x, float y, float columns, float rows, float size) {
  L.GGX = x;
  L.GGY = y;
  L.SIZE = size;
  L.CCC2 = platform::kPageColour;
  return shell::draw_grid(L, columns, rows);
}

// Works in place, so a point listed twice is scaled twice. Rows count upward while pixels count
// downward: with bottom 360 and SIZE 30, cell y 2 becomes 300.
void cells_to_pixels(shell::Lesson& L, const shell::GridFrame& f, std::initializer_list<int> points) {
  for (int i : points) {
    const auto k = static_cast<float>(i);
    L.X_a(k) = f.left + L.SIZE * L.X_a(k);
    L.Y_a(k) = f.bottom - L.SIZE * L.Y_a(k);
  }
}

void points_from_cells(shell::Lesson& L, const shell::GridFrame& f, std::span<const CellPoint> points) {
  for (const CellPoint& p : points) {
    L.X_a(p.index) = f.left + L.SIZE * p.x;
    L.Y_a(p.index) = f.bottom - L.SIZE * p.y;
  }
}

// The list must not be empty: its first point is repeated to close the shape.
void fill_through(shell::Lesson& L, std::initializer_list<int> points, int fill) {
  std::vector<platform::Point> pts;
  for (int i : points) pts.push_back({L.X_a(static_cast<float>(i)), L.Y_a(static_cast<float>(i))});
  pts.push_back(pts.front());
  L.P.polygon(pts, 0, fill);
}

void lettered_outline(shell::Lesson& L, int corners, const char* first) {
  L.CCC2 = 0;
  L.CCC1 = 0;
  shell::draw_labelled_polygon(
      L, {.corners = static_cast<float>(corners), .outline_pen = 5, .letter = first, .letter_distance = 10});
}

}  // namespace applications
