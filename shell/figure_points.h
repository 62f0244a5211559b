// Figure marks with every input of the shell routine set: the dotted dimension arc over a
// chord, and the arc and the double arrow between two numbered points of a figure (X_a(i),
// Y_a(i), in pixels).
#pragma once

#include <string_view>

#include "shell/lesson.h"

namespace shell {

// draw_dotted_arc over the chord from (x0, y0) to (x1, y1): HOUKOU = side, TAKASA = bulge,
// HABA = step (degrees), CCC2 = dots, AAA_s = label, CCC1 = label_colour. The label offsets
// AAAX, AAAY are the caller's (0 unless set just before) and are used up by the arc.
void dotted_arc(Lesson& L, float x0, float y0, float x1, float y1, float side, float bulge, float step,
                float dots, std::string_view label, float label_colour);

// The same arc over the chord from point `from` to point `to`.
void dotted_arc_between(Lesson& L, int from, int to, float side, float bulge, float step, float dots,
                        std::string_view label, float label_colour);

// draw_arrow with heads at both ends (MUKI -1, YA 2) from point `from` to point `to`:
// CCC2 = colour, NAGASA = head.
void double_arrow_between(Lesson& L, int from, int to, float colour, float head);

}  // namespace shell
