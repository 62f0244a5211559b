// A straight arrow in a figure: a shaft and a V-shaped head at one end or at both.
#pragma once

#include "platform/core/surface.h"
#include "shell/lesson/lesson.h"

namespace shell {

// Where an arrow's heads go.
enum class ArrowHeads {
  kOnEnd,    // one head, on the end point
  kOnStart,  // one head, on the start point
  kOnBoth,   // the start's head, then a second pass with the points exchanged for the end's
};

// The arrow from `start` to `end` in `colour`: each barb runs from the tip to a point
// `head` back along the shaft and head/2 to one side. Each pass draws three lines at the
// current pen width: the shaft, from the tail to the tip, then the two barbs. Two equal
// points draw nothing. Changes no field.
void draw_arrow(Lesson& L, platform::Point start, platform::Point end, ArrowHeads heads, float head, float colour);

}  // namespace shell
