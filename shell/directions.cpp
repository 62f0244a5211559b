#include "shell/directions.h"

#include <cmath>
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

float compute_direction(const Lesson& L) { return direction_between(L.ZX0, L.ZY0, L.ZX1, L.ZY1); }

RayAngles compute_ray_angles(const Lesson& L) {
  RayAngles a{};
  a.first = direction_between(L.ZX0, L.ZY0, L.ZX1, L.ZY1);
  a.second = direction_between(L.ZX0, L.ZY0, L.ZX2, L.ZY2);
  if (L.ITI == kSwapRays) std::swap(a.first, a.second);
  a.halfway = (a.first + a.second) / 2;
  if (a.second < a.first) a.halfway += kPi;
  return a;
}

void draw_angle_label(Lesson& L) {
  // Measuring draws the text off the page; a tall ")" in it would clear KAKKO before the
  // label itself is drawn, so KAKKO is held across the measurement.
  const float kakko = L.KAKKO;
  const float width = typeset::measure_text_width(L, L.AAA_s);
  L.KAKKO = kakko;

  const float halfway = compute_ray_angles(L).halfway;
  // The label counts as a box `width` wide and 2*half_height tall: 80 for a stacked fraction,
  // else 44.
  const float half_height = text::kinstr(L.AAA_s, "ﾀ") > 0 ? 40.0f : 22.0f;
  const float s = std::sin(halfway);
  const float c = std::cos(halfway);
  // The box's centre lies at the anchor + (c*width/2, -s*half_height): the anchor is the point
  // of the ellipse inscribed in the box that faces the vertex.
  L.Y = rt::checked(L.ZY0 - L.NAGASA * s - 2 * half_height * (s / 2 + 0.5f) + L.AAAY);
  L.X = rt::checked(L.ZX0 + L.NAGASA * c + width * (c / 2 - 0.5f) + L.AAAX);
  typeset::draw_markup_text(L, L.AAA_s);

  L.ITI = kKeepRays;
  L.AAA_s.clear();
  L.AAAX = 0;
  L.AAAY = 0;
  L.NAGASA = 0;
}

}  // namespace shell
