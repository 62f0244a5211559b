// Marks drawn over a finished figure: the right-angle mark in a corner and the ticks
// that show segments of equal length. Both draw at the current pen width.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// In: the corner ZX0, ZY0 (vertex), ZX1, ZY1 and ZX2, ZY2 (ray points), ITI (kSwapRays
// exchanges the rays), `side` (the mark's side), CCC2 (colour).
// Draws the two outer sides of the square (a parallelogram for rays that are not
// perpendicular) with sides `side` along both rays: one open polyline through the corner
// on the second ray, the far corner and the corner on the first ray. Nothing is drawn
// when a ray point equals the vertex. Changes no field.
void draw_right_angle_mark(Lesson& L, float side);

// In: segment AX, AY -> BX, BY; HONSU (tick count; below 0 or above 6 becomes 1); AIDA
// (spacing; 0 or above 30 becomes 8); `shift` (of the reference point from the midpoint,
// along the segment, positive towards B); `half_length` (of a tick); CCC2 (colour). Tick k
// (k = 1 .. whole part of HONSU, at least 1) crosses the segment at right angles, centred
// shift + k*AIDA from the midpoint.
// Out: AIDA = (n + 1) times the spacing, n ticks drawn; HONSU when it was out of range.
// A segment of length 0 draws nothing.
void draw_equal_ticks(Lesson& L, float shift, float half_length);

}  // namespace shell
