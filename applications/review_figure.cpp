/*
 * Passes a figure's arcs and labels on to the shell's drawing helpers.
 */
#include "applications/review_figure.h"

#include "shell/figure_points.h"
#include "shell/page.h"

namespace applications {

// The colour goes in twice, so dots and label match.
void dimension_arc(shell::Lesson& L, int from, int to, const Arc& a) {
  shell::dotted_arc_between(L, from, to, a.houkou, a.takasa, a.haba, a.colour, a.label, a.colour);
}

void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text) {
  shell::text_step_cursor_kept(L, x, y, colour, text);
}

}  // namespace applications
