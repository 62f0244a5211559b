#include "shell/figures/figure_points.h"

#include "shell/figures/arrow.h"
#include "shell/figures/dotted_arc.h"

namespace shell {

void dotted_arc(Lesson& L, float x0, float y0, float x1, float y1, const ArcStyle& style,
                std::string_view label) {
  L.ZX0 = x0;
  L.ZY0 = y0;
  L.ZX1 = x1;
  L.ZY1 = y1;
  L.CCC2 = style.dots;
  L.AAA_s = label;
  L.CCC1 = style.label_colour;
  draw_dotted_arc(L, style.side, style.bulge, style.step);
}

void dotted_arc_between(Lesson& L, int from, int to, const ArcStyle& style, std::string_view label) {
  dotted_arc(L, L.X_a(from), L.Y_a(from), L.X_a(to), L.Y_a(to), style, label);
}

void dotted_arc_mark(Lesson& L, const ArcMark& m) { dotted_arc_between(L, m.from, m.to, m.style, m.label); }

void double_arrow_between(Lesson& L, int from, int to, float colour, float head) {
  L.ZX0 = L.X_a(from);
  L.ZY0 = L.Y_a(from);
  L.ZX = L.X_a(to);
  L.ZY = L.Y_a(to);
  L.CCC2 = colour;
  draw_arrow(L, ArrowHeads::kOnBoth, head);
}

}  // namespace shell
