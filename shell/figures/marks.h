// Marks drawn over a finished figure: the right-angle mark in a corner and the ticks
// that show segments of equal length. Both draw at the current pen width.
#pragma once

#include "shell/figures/directions.h"
#include "shell/lesson/lesson.h"

namespace shell {

// The mark in `corner` (kSwapRays in `order` exchanges its rays), in `colour`: the two outer
// sides of the square (a parallelogram for rays that are not perpendicular) with sides `side`
// along both rays, one open polyline through the corner on the second ray, the far corner and
// the corner on the first ray. Nothing is drawn when a ray point equals the vertex. Changes
// no field.
void draw_right_angle_mark(Lesson& L, const Corner& corner, RayOrder order, float side, float colour);

// How the ticks on a segment are set.
struct Ticks {
  float count = 1;    // below 0 or above 6 becomes 1
  float spacing = 8;  // 0 or above 30 becomes 8
  float shift = 0;    // of the reference point from the midpoint, along the segment, positive towards the end
  float half_length = 0;  // of a tick
};

// The ticks on the segment from `start` to `end` in `colour`: tick k (k = 1 .. whole part of
// the count, at least 1) crosses the segment at right angles, centred shift + k*spacing from
// the midpoint. A segment of length 0 draws nothing. Changes no field.
void draw_equal_ticks(Lesson& L, platform::Point start, platform::Point end, const Ticks& ticks, float colour);

}  // namespace shell
