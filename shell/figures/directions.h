// Figure geometry: directions between figure points, the rays of a corner, and a label
// set just outside a corner.
//
// A direction is in radians: 0 towards +x, growing counter-clockwise as seen on the
// screen (PI/2 up, PI left, 3*PI/2 down), from 0 up to 2*PI. The point at distance r in
// direction t from (x0, y0) is (x0 + r*cos t, y0 - r*sin t). PI stands for kPi, below.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// The figures' half turn: not pi. Their worked numbers (1.570795 for up) depend on it.
inline constexpr float kPi = 3.14159f;

// Direction from (x0, y0) to (x1, y1) as above; two equal points give PI.
float direction_between(float x0, float y0, float x1, float y1);

// The direction from ZX0, ZY0 to ZX1, ZY1.
float compute_direction(const Lesson& L);

// A corner's ray directions, and the direction halfway along the counter-clockwise turn
// from the first to the second (it may exceed 2*PI).
struct RayAngles {
  float first;
  float second;
  float halfway;
};

// In: the corner: vertex ZX0, ZY0, ray points ZX1, ZY1 and ZX2, ZY2; ITI exactly
// kSwapRays exchanges the rays (first is then the direction to ZX2, ZY2).
RayAngles compute_ray_angles(const Lesson& L);

// Draws AAA_s (formula markup) in colour CCC1 just outside the corner, on the direction
// halfway between its rays (compute_ray_angles), its box (as wide as the text, 44 tall, 80
// when it holds a stacked fraction) touching the point NAGASA pixels from the vertex, then
// moved by AAAX, AAAY.
// Out: X just past the label, Y its top. One-shot inputs reset: ITI, AAAX,
// AAAY, NAGASA = 0, AAA_s = "". KAKKO is kept across the width measurement.
void draw_angle_label(Lesson& L);

}  // namespace shell
