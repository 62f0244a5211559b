// A straight arrow in a figure: a shaft and a V-shaped head at one end or at both.
#pragma once

#include "shell/lesson.h"

namespace shell {

// In: ZX0, ZY0 (start), ZX, ZY (end), NAGASA (head size: each barb runs from the tip to a
// point NAGASA back along the shaft and NAGASA/2 to one side), CCC2 (colour), MUKI
// (kHeadOnStart: the head on the start point; otherwise on the end point), YA (kSecondPass:
// a second pass with the points exchanged; with kHeadOnStart that makes a double arrow).
// Each pass draws three lines at the current pen width: the shaft, then the two barbs.
// Out: MUKI = kHeadOnEnd, YA = kOnePass when it was kSecondPass. The points come back
// exchanged by each pass that did not have kHeadOnStart (a double arrow leaves the end point
// in ZX0, ZY0). ZX1, ZY1 and ZX2, ZY2 are the barb ends of the last head drawn. Two equal
// points draw nothing.
void draw_arrow(Lesson& L);

}  // namespace shell
