// What the two figure pages of the review units share besides the figure frame: the
// figure's labels (their dimension arcs are shell::dotted_arc_between).
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace dunsetra {

// `text` (formula markup) at (x, y) in `colour`, a label of the figure: the line cursor
// stays where it was.
void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text);

}  // namespace dunsetra
