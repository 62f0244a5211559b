#include "shell/grid_polygon.h"

#include "platform/core/runtime.h"
#include "platform/core/surface.h"
#include "platform/core/text.h"
#include "shell/directions.h"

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

void draw_grid(Lesson& L, float columns, float rows) {
  const int pen = L.P.pen_width();
  L.GX1 = L.GGX;
  L.GY1 = L.GGY;
  L.GX2 = rt::checked(L.GX1 + L.SIZE * columns);
  L.GY2 = rt::checked(L.GY1 + L.SIZE * rows);
  L.GX0 = L.GX1;
  L.GY0 = L.GY2;
  // Thin lines in the page colour would not show: the frame alone, the pen not touched.
  if (L.CCC2 == platform::kPageColour) return;

  // Every count draws at least its first line. A count that stops growing (past 2^24) ends
  // the loop.
  float n = 0;
  do {
    const float x = rt::checked(L.GX1 + L.SIZE * n);
    draw_grid_line(L, n, x, L.GY1, x, L.GY2);
    n += 1;
  } while (n <= columns && n + 1 != n);
  n = 0;
  do {
    const float y = rt::checked(L.GY2 - L.SIZE * n);
    draw_grid_line(L, n, L.GX1, y, L.GX2, y);
    n += 1;
  } while (n <= rows && n + 1 != n);
  L.P.set_pen_width(pen);
}

void draw_labelled_polygon(Lesson& L) {
  const int pen = L.P.pen_width();
  const float count = L.KAKU;
  const int colour = rt::to_int(L.CCC2);
  float vertex = 1;
  do {
    const float next = vertex == count ? 1 : vertex + 1;
    L.P.set_pen_width(rt::to_int(L.SIZE1));
    L.P.line(rt::checked(L.G(vertex, 1)), rt::checked(L.G(vertex, 2)),
             rt::checked(L.G(next, 1)), rt::checked(L.G(next, 2)), colour);
    vertex += 1;
  } while (vertex <= count);
  // Lettered, the figure goes on at the outline's width; unlettered, at the width it had.
  if (!L.AAA_s.empty())
    label_vertices_with_letters(L, L.NAGASA);
  else
    L.P.set_pen_width(pen);
  L.AAA_s.clear();
}

void label_vertices_with_letters(Lesson& L, float distance) {
  const float first_code = static_cast<float>(text::asc(L.AAA_s));
  const float count = L.KAKU;
  float vertex = 1;
  do {
    // The rows of the two vertices after this one, cyclic.
    float next = vertex + 1;
    if (next > count) next -= count;
    float after_next = vertex + 2;
    if (after_next > count) after_next -= count;
    L.ZX0 = L.G(vertex, 1);
    L.ZY0 = L.G(vertex, 2);
    L.ZX1 = L.G(next, 1);
    L.ZY1 = L.G(next, 2);
    L.ZX2 = L.G(after_next, 1);
    L.ZY2 = L.G(after_next, 2);
    L.ITI = kSwapRays;
    L.NAGASA = distance;
    L.AAA_s = text::chr(rt::to_int(first_code - 1 + vertex));
    draw_angle_label(L);
    vertex += 1;
  } while (vertex <= count);
}

}  // namespace shell
