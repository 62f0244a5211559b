// Figure geometry: directions between figure points, the rays of a corner, and a label
// set just outside a corner.
//
// A direction is in radians: 0 towards +x, growing counter-clockwise as seen on the
// screen (PI/2 up, PI left, 3*PI/2 down), from 0 up to 2*PI. The point at distance r in
// direction t from (x0, y0) is (x0 + r*cos t, y0 - r*sin t). PI stands for kPi, below.
#pragma once

#include <string_view>

#include "platform/core/surface.h"
#include "shell/lesson/lesson.h"

namespace shell {

// The figures' half turn: not pi. Their worked numbers (1.570795 for up) depend on it.
inline constexpr float kPi = 3.14159f;

// Direction from (x0, y0) to (x1, y1) as above; two equal points give PI.
float direction_between(float x0, float y0, float x1, float y1);

// A corner: its vertex and a point on each of its two rays.
struct Corner {
  platform::Point vertex, first, second;
};

// Whether a corner's rays are taken as given or exchanged.
enum class RayOrder { kKeepRays, kSwapRays };

// A corner's ray directions, and the direction halfway along the counter-clockwise turn
// from the first to the second (it may exceed 2*PI).
struct RayAngles {
  float first;
  float second;
  float halfway;
};

// The ray directions of `c`; kSwapRays exchanges the rays (first is then the direction to
// c.second).
RayAngles compute_ray_angles(const Corner& c, RayOrder order);

// How a label stands off its corner: `distance` pixels from the vertex on the direction
// halfway between the rays taken in `order`, then moved `dx` pixels right.
struct LabelPlace {
  float distance = 0;
  RayOrder order = RayOrder::kKeepRays;
  float dx = 0;
};

// Draws `label` (formula markup) in `colour` just outside corner `c`, on the direction
// halfway between its rays (compute_ray_angles), its box (as wide as the text, 44 tall, 80
// when it holds a stacked fraction) touching the point `place.distance` pixels from the
// vertex, then moved by `place.dx`. The label is drawn with the bracket style KAKKO has on
// entry; measuring its width first does not spend it.
// Out: X just past the label, Y its top; the text colour CCC1 = `colour`.
void draw_angle_label(Lesson& L, const Corner& c, std::string_view label, float colour, const LabelPlace& place);

}  // namespace shell
