// What the two figure pages of the review units share: points laid out in cells of the
// figure frame, filled polygons through them, and dimension arcs between them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/lesson.h"

namespace applications {

// Points X(i), Y(i), given in cells (y upwards), converted to pixels on the figure frame
// draw_grid set: x = GX0 + SIZE * x, y = GY0 - SIZE * y.
void cells_to_pixels(shell::Lesson& L, std::initializer_list<int> points);

// A filled polygon through the points X(i), Y(i) in the order given, closed back to the
// first: outline colour 0 at the pen width in force, fill `fill`.
void fill_through(shell::Lesson& L, std::initializer_list<int> points, int fill);

struct Arc {
  float houkou;   // 1: the bulge to the right of the chord's direction on the screen
  float takasa;   // bulge in pixels
  float haba;     // degrees between dots
  float colour;   // dots and label
  std::string_view label;
};

// A dimension arc over the chord from point `from` to point `to` of X(), Y().
void dimension_arc(shell::Lesson& L, int from, int to, const Arc& a);

// `text` (formula markup) at (x, y) in `colour`, a label of the figure: the line cursor
// stays where it was.
void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text);

}  // namespace applications
