#include "shell/directions.h"

#include <cmath>
#include <utility>

#include "platform/runtime.h"
#include "platform/text.h"
#include "typeset/markup.h"

namespace shell {

namespace {
// The figures' half turn: not pi. Their worked numbers (1.570795 for up) depend on it.
constexpr float kPi = 3.14159f;
}  // namespace

float direction_between(Lesson& L, float x0, float y0, float x1, float y1) {
  L.PI = kPi;
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  if (dy < 0) {
    L.HHP = L.PI / 2 + rt::atn(dx / dy);  // upper half of the turn
  } else if (dy > 0) {
    L.HHP = 3 * L.PI / 2 + rt::atn(dx / dy);  // lower half
  } else {
    L.HHP = dx > 0 ? 0.0f : L.PI;  // level; equal points count as pointing left
  }
  return L.HHP;
}

void compute_direction(Lesson& L) { direction_between(L, L.ZX0, L.ZY0, L.ZX1, L.ZY1); }

float compute_ray_angles(Lesson& L) {
  L.PI = kPi;
  L.HH3 = direction_between(L, L.ZX0, L.ZY0, L.ZX1, L.ZY1);
  L.HH4 = direction_between(L, L.ZX0, L.ZY0, L.ZX2, L.ZY2);
  if (L.ITI == kSwapRays) std::swap(L.HH3, L.HH4);
  float halfway = (L.HH3 + L.HH4) / 2;
  if (L.HH4 < L.HH3) halfway += L.PI;
  return halfway;
}

void draw_angle_label(Lesson& L) {
  // Measuring draws the text off the page; a tall ")" in it would clear KAKKO before the
  // label itself is drawn, so KAKKO is held across the measurement.
  L.A_s = L.AAA_s;
  const float kakko = L.KAKKO;
  typeset::measure_text_width(L);
  L.KAKKO = kakko;

  const float halfway = compute_ray_angles(L);
  // The label counts as a box LLT wide and 2*DY tall: 80 for a stacked fraction, else 44.
  L.DY = text::kinstr(L.AAA_s, "ﾀ") > 0 ? 40.0f : 22.0f;
  const float s = std::sin(halfway);
  const float c = std::cos(halfway);
  // The box's centre lies at the anchor + (c*LLT/2, -s*DY): the anchor is the point of the
  // ellipse inscribed in the box that faces the vertex.
  L.Y = rt::checked(L.ZY0 - L.NAGASA * s - 2 * L.DY * (s / 2 + 0.5f) + L.AAAY);
  L.X = rt::checked(L.ZX0 + L.NAGASA * c + L.LLT * (c / 2 - 0.5f) + L.AAAX);
  L.AA_s = L.AAA_s;
  typeset::draw_markup_text(L);

  L.ITI = kKeepRays;
  L.AAA_s.clear();
  L.AAAX = 0;
  L.AAAY = 0;
  L.NAGASA = 0;
}

}  // namespace shell
