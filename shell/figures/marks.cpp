#include "shell/figures/marks.h"

#include <array>
#include <cmath>

#include "platform/core/runtime.h"
#include "shell/figures/directions.h"

namespace shell {

void draw_right_angle_mark(Lesson& L, const Corner& corner, RayOrder order, float side, float colour) {
  const RayAngles rays = compute_ray_angles(corner, order);
  const platform::Point v = corner.vertex;
  // A ray point on the vertex gives no ray to lay the mark along.
  if ((corner.first.x == v.x && corner.first.y == v.y) || (corner.second.x == v.x && corner.second.y == v.y)) return;
  // The corner on the first ray, the corner on the second, and the far corner.
  const float first_x = v.x + side * rt::cos(rays.first);
  const float first_y = v.y - side * rt::sin(rays.first);
  const float second_x = v.x + side * rt::cos(rays.second);
  const float second_y = v.y - side * rt::sin(rays.second);
  const float far_x = first_x + side * rt::cos(rays.second);
  const float far_y = first_y - side * rt::sin(rays.second);
  // The two sides on the rays are the figure's own edges; only the outer two are drawn.
  const std::array<platform::Point, 3> pts{{
      {rt::checked(second_x), rt::checked(second_y)},
      {rt::checked(far_x), rt::checked(far_y)},
      {rt::checked(first_x), rt::checked(first_y)},
  }};
  L.P.poly(pts, rt::to_int(colour));
}

void draw_equal_ticks(Lesson& L, platform::Point start, platform::Point end, const Ticks& ticks, float colour) {
  const float spacing = ticks.spacing == 0 || ticks.spacing > 30 ? 8 : ticks.spacing;
  const float cx = end.x - start.x;
  const float cy = end.y - start.y;
  const float length = std::sqrt(cx * cx + cy * cy);
  // A segment of length 0 has no direction to cross: no ticks.
  if (length == 0) return;
  // The unit direction, and the reference point `shift` along it from the midpoint.
  const float dx = cx / length;
  const float dy = cy / length;
  const float ex = (start.x + end.x) / 2 + ticks.shift * dx;
  const float ey = (start.y + end.y) / 2 + ticks.shift * dy;
  const float count = ticks.count < 0 || ticks.count > 6 ? 1 : ticks.count;
  const float half_length = ticks.half_length;
  const int line_colour = rt::to_int(colour);
  // The running offset of the next tick from the reference point.
  float offset = spacing;
  float tick = 1;
  do {
    const float centre_x = ex + offset * dx;
    const float centre_y = ey + offset * dy;
    // (dy, -dx) is the direction turned a quarter turn counter-clockwise on the screen.
    const float x1 = rt::checked(centre_x + half_length * dy);
    const float y1 = rt::checked(centre_y - half_length * dx);
    const float x2 = rt::checked(centre_x - half_length * dy);
    const float y2 = rt::checked(centre_y + half_length * dx);
    L.P.line(x1, y1, x2, y2, line_colour);
    offset += spacing;
    tick += 1;
  } while (tick <= count);
}

}  // namespace shell
