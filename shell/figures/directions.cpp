#include "shell/figures/directions.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "typeset/markup.h"

namespace shell {

float direction_between(float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  if (dy < 0) return kPi / 2 + rt::atn(dx / dy);      // upper half of the turn
  if (dy > 0) return 3 * kPi / 2 + rt::atn(dx / dy);  // lower half
  return dx > 0 ? 0.0f : kPi;  // level; equal points count as pointing left
}

RayAngles compute_ray_angles(const Corner& c, RayOrder order) {
  RayAngles a{};
  a.first = direction_between(c.vertex.x, c.vertex.y, c.first.x, c.first.y);
  a.second = direction_between(c.vertex.x, c.vertex.y, c.second.x, c.second.y);
  if (order == RayOrder::kSwapRays) std::swap(a.first, a.second);
  a.halfway = (a.first + a.second) / 2;
  if (a.second < a.first) a.halfway += kPi;
  return a;
}

void draw_angle_label(Lesson& L, const Corner& c, std::string_view label, float colour, const LabelPlace& place) {
  const float width = typeset::measure_before_drawing(L, std::string(label));

  const float halfway = compute_ray_angles(c, place.order).halfway;
  // The label counts as a box `width` wide and 2*half_height tall: 80 for a stacked fraction,
  // else 44.
  const float half_height = text::kinstr(label, "ﾀ") > 0 ? 40.0f : 22.0f;
  const float s = rt::sin(halfway);
  const float co = rt::cos(halfway);
  // The box's centre lies at the anchor + (co*width/2, -s*half_height): the anchor is the point
  // of the ellipse inscribed in the box that faces the vertex.
  L.Y = rt::checked(c.vertex.y - place.distance * s - 2 * half_height * (s / 2 + 0.5f));
  L.X = rt::checked(c.vertex.x + place.distance * co + width * (co / 2 - 0.5f) + place.dx);
  const platform::RunRole figure(L.P, platform::Role::FigureLabel);
  typeset::draw_markup_text(L, colour, label);
}

}  // namespace shell
