// Figure geometry: directions between figure points, the rays of a corner, and a label
// set just outside a corner.
//
// A direction is in radians: 0 towards +x, growing counter-clockwise as seen on the
// screen (PI/2 up, PI left, 3*PI/2 down), from 0 up to 2*PI. The point at distance r in
// direction t from (x0, y0) is (x0 + r*cos t, y0 - r*sin t). PI is 3.14159, stored in the
// field PI by both direction routines; the figures' worked numbers depend on that value.
#pragma once

#include "shell/lesson.h"

namespace shell {

// Direction from (x0, y0) to (x1, y1) as above; two equal points give PI. Stores PI and
// leaves the result in HHP.
float direction_between(Lesson& L, float x0, float y0, float x1, float y1);

// In: ZX0, ZY0 (from), ZX1, ZY1 (to). Out: HHP, PI.
void compute_direction(Lesson& L);

// In: the corner: vertex ZX0, ZY0, ray points ZX1, ZY1 and ZX2, ZY2; ITI exactly
// kSwapRays exchanges the rays. Out: HH3, HH4 (ray directions, exchanged when ITI is
// kSwapRays), PI; HHP overwritten. ITI is left as it was. Returns the direction halfway
// along the counter-clockwise turn from HH3 to HH4 (it may exceed 2*PI).
float compute_ray_angles(Lesson& L);

// Draws AAA_s (formula markup) in colour CCC1 just outside the corner, on the direction
// halfway between its rays (compute_ray_angles), its box (LLT wide, 44 tall, 80 when it holds a stacked fraction) touching the point
// NAGASA pixels from the vertex, then moved by AAAX, AAAY.
// Out: X just past the label, Y its top, LLT its width, DY its half-height; HH3, HH4, HHP,
// PI as compute_ray_angles leaves them. One-shot inputs reset: ITI, AAAX, AAAY,
// NAGASA = 0, AAA_s = "". KAKKO is kept across the width measurement.
void draw_angle_label(Lesson& L);

}  // namespace shell
