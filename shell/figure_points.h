// Figure marks between two numbered points of a figure (X_a(i), Y_a(i), in pixels): the
// dotted dimension arc and the double arrow, with every input of the shell routine set.
#pragma once

#include <string_view>

#include "shell/lesson.h"

namespace shell {

// draw_dotted_arc over the chord from point `from` to point `to`: HOUKOU = side, TAKASA =
// bulge, HABA = step (degrees), CCC2 = dots, AAA_s = label, CCC1 = label_colour.
void dotted_arc_between(Lesson& L, int from, int to, float side, float bulge, float step, float dots,
                        std::string_view label, float label_colour);

// draw_arrow with heads at both ends (MUKI -1, YA 2) from point `from` to point `to`:
// CCC2 = colour, NAGASA = head.
void double_arrow_between(Lesson& L, int from, int to, float colour, float head);

}  // namespace shell
