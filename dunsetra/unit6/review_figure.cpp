/*
 * Draws a figure's label under the FigureLabel role, leaving the line cursor alone.
 */
#include "dunsetra/unit6/review_figure.h"

#include "shell/pages/page.h"

namespace dunsetra {

void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text) {
  // Named, so that the role lasts until the text below is drawn.
  const platform::RunRole label(L.P, platform::Role::FigureLabel);
  shell::text_step_cursor_kept(L, x, y, colour, text);
}

}  // namespace dunsetra
