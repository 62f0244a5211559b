/*
 * Turns plain arguments into the Lesson fields that draw_dotted_arc and draw_arrow take as input,
 * then calls them. Nothing here restores those fields, so a caller must not count on their old
 * values afterwards. The point-to-point forms look up both ends with X_a and Y_a first.
 */
#include "shell/figure_points.h"

#include "shell/arrow.h"
#include "shell/dotted_arc.h"

namespace shell {

void dotted_arc(Lesson& L, float x0, float y0, float x1, float y1, float side, float bulge, float step,
                float dots, std::string_view label, float label_colour) {
  L.ZX0 = x0;
  L.ZY0 = y0;
  L.ZX1 = x1;
  L.ZY1 = y1;
  L.HOUKOU = side;
  L.TAKASA = bulge;
  L.HABA = step;
  L.CCC2 = dots;
  L.AAA_s = label;
  L.CCC1 = label_colour;
  draw_dotted_arc(L);
}

void dotted_arc_between(Lesson& L, int from, int to, float side, float bulge, float step, float dots,
                        std::string_view label, float label_colour) {
  dotted_arc(L, L.X_a(from), L.Y_a(from), L.X_a(to), L.Y_a(to), side, bulge, step, dots, label,
             label_colour);
}

void double_arrow_between(Lesson& L, int from, int to, float colour, float head) {
  L.ZX0 = L.X_a(from);
  L.ZY0 = L.Y_a(from);
  L.ZX = L.X_a(to);
  L.ZY = L.Y_a(to);
  // CCC2 also carries the dot colour of dotted_arc, so a value left by an earlier arc must be
  // replaced here.
  L.CCC2 = colour;
  L.NAGASA = head;
  L.MUKI = -1;
  L.YA = 2;
  draw_arrow(L);
}

}  // namespace shell
