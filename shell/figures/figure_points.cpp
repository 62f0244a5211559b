/*
 * Looks up numbered points in the lesson's X_a and Y_a and passes the pixel coordinates to
 * draw_dotted_arc or draw_arrow; an ArcMark takes the same path.
 */
#include "shell/figures/figure_points.h"

#include "shell/figures/arrow.h"
#include "shell/figures/dotted_arc.h"

namespace shell {

void dotted_arc(Lesson& L, float x0, float y0, float x1, float y1, const ArcStyle& style,
                std::string_view label) {
  draw_dotted_arc(L, {x0, y0}, {x1, y1}, style, label);
}

// The points are read during the call, so they must be set beforehand.
void dotted_arc_between(Lesson& L, int from, int to, const ArcStyle& style, std::string_view label) {
  dotted_arc(L, L.X_a(from), L.Y_a(from), L.X_a(to), L.Y_a(to), style, label);
}

void dotted_arc_mark(Lesson& L, const ArcMark& m) { dotted_arc_between(L, m.from, m.to, m.style, m.label); }

void double_arrow_between(Lesson& L, int from, int to, float colour, float head) {
  draw_arrow(L, {L.X_a(from), L.Y_a(from)}, {L.X_a(to), L.Y_a(to)}, ArrowHeads::kOnBoth, head, colour);
}

}  // namespace shell
