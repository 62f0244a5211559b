// What the two figure pages of the review units share besides the figure frame: dimension
// arcs between points and the figure's labels.
#pragma once

#include <string_view>

#include "shell/lesson.h"

namespace applications {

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
