// A straight arrow in a figure: a shaft and a V-shaped head at one end or at both.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// Where an arrow's heads go.
enum class ArrowHeads {
  kOnEnd,    // one head, on the end point ZX, ZY
  kOnStart,  // one head, on the start point ZX0, ZY0
  kOnBoth,   // the start's head, then a second pass with the points exchanged for the end's
};

// In: ZX0, ZY0 (start), ZX, ZY (end), `head` (each barb runs from the tip to a point `head`
// back along the shaft and head/2 to one side), CCC2 (colour).
// Each pass draws three lines at the current pen width: the shaft, then the two barbs.
// Out: the points come back exchanged by each pass that did not put its head on the start
// (a double arrow leaves the end point in ZX0, ZY0). Two equal points draw nothing.
void draw_arrow(Lesson& L, ArrowHeads heads, float head);

}  // namespace shell
