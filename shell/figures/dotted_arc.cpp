#include "shell/figures/dotted_arc.h"

#include <cmath>

#include "platform/core/draw_call.h"
#include "platform/core/runtime.h"
#include "shell/figures/directions.h"

namespace shell {

namespace {

// The point of the half-ellipse at `degrees`, laid along +x from the chord start (the
// ellipse's centre is half_chord to the right of it) and then turned about the chord start
// by the chord's direction.
platform::Point place_on_arc(const Lesson& L, float degrees, float half_chord, float bulge, float direction) {
  const float angle = degrees * kPi / 180;
  const float x = L.ZX0 + half_chord + half_chord * std::cos(angle);
  const float y = L.ZY0 - bulge / half_chord * half_chord * std::sin(angle);
  const float turn = direction_between(L.ZX0, L.ZY0, x, y);
  const float ex = x - L.ZX0, ey = y - L.ZY0;
  const float distance = std::sqrt(ex * ex + ey * ey);
  return {rt::checked(L.ZX0 + distance * std::cos(direction + turn)),
          rt::checked(L.ZY0 - distance * std::sin(direction + turn))};
}

void reset_label_inputs(Lesson& L) {
  L.AAA_s.clear();
  L.AAAX = 0;
  L.AAAY = 0;
  L.NAGASA = 0;
  L.ITI = kKeepRays;
}

}  // namespace

void draw_dotted_arc(Lesson& L, float side, float bulge, float step) {
  // The chord's ends, given back as ZX1, ZY1 and ZX2, ZY2 once the arc is drawn.
  const float start_x = L.ZX0, start_y = L.ZY0;
  const float end_x = L.ZX1, end_y = L.ZY1;
  const float cx = L.ZX1 - L.ZX0;
  const float cy = L.ZY1 - L.ZY0;
  const float half_chord = rt::checked(std::sqrt(cx * cx + cy * cy) / 2);

  // A chord of length 0 has no arc over it (its bulge would be divided by 0): nothing is
  // drawn, and the fields are left as after an arc: apex and both ends at the one point.
  if (half_chord == 0) {
    L.ZX1 = L.ZX2 = start_x;
    L.ZY1 = L.ZY2 = start_y;
    reset_label_inputs(L);
    return;
  }

  const float direction = compute_direction(L);
  // The angle range of the half drawn; the sign picks it: kRightOfChord, and any other
  // value above 0, on the right.
  const float first = side > 0 ? 180 : 0;
  const float last = side > 0 ? 360 : 180;

  // The dots, from the range's start in steps of `step` while the angle is at most its end.
  // A step of 0 or less (or one too small to move the angle) would never end: such a step
  // draws no dots.
  if (step > 0 && first + step != first) {
    const int colour = rt::to_int(L.CCC2);
    for (float degrees = first; degrees <= last; degrees += step) {
      const platform::Point dot = place_on_arc(L, degrees, half_chord, bulge, direction);
      L.P.disc(dot.x, dot.y, 0.5f, colour);
      if (degrees + step == degrees) break;
    }
  }

  // The apex, at the middle angle, and the label beyond it.
  const platform::Point apex = place_on_arc(L, (first + last) / 2, half_chord, bulge, direction);
  // The label's corner: the apex, its rays to the chord's two ends.
  L.ZX0 = apex.x;
  L.ZY0 = apex.y;
  L.ZX1 = start_x;
  L.ZY1 = start_y;
  L.ZX2 = end_x;
  L.ZY2 = end_y;
  L.NAGASA = 0;
  // On the left the label's rays are exchanged, which puts it beyond the apex on that side.
  L.ITI = side == kLeftOfChord ? kSwapRays : kKeepRays;
  draw_angle_label(L);
  L.AAA_s.clear();
}

}  // namespace shell
