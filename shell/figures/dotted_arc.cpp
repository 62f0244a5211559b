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
platform::Point place_on_arc(platform::Point start, float degrees, float half_chord, float bulge, float direction) {
  const float angle = degrees * kPi / 180;
  const float x = start.x + half_chord + half_chord * rt::cos(angle);
  const float y = start.y - bulge / half_chord * half_chord * rt::sin(angle);
  const float turn = direction_between(start.x, start.y, x, y);
  const float ex = x - start.x, ey = y - start.y;
  const float distance = std::sqrt(ex * ex + ey * ey);
  return {rt::checked(start.x + distance * rt::cos(direction + turn)),
          rt::checked(start.y - distance * rt::sin(direction + turn))};
}

}  // namespace

void draw_dotted_arc(Lesson& L, platform::Point start, platform::Point end, const ArcStyle& style,
                     std::string_view label) {
  const float cx = end.x - start.x;
  const float cy = end.y - start.y;
  const float half_chord = rt::checked(std::sqrt(cx * cx + cy * cy) / 2);

  // A chord of length 0 has no arc over it (its bulge would be divided by 0): nothing is
  // drawn.
  if (half_chord == 0) return;

  const float direction = direction_between(start.x, start.y, end.x, end.y);
  // The angle range of the half drawn; the sign picks it: kRightOfChord, and any other
  // value above 0, on the right.
  const float first = style.side > 0 ? 180 : 0;
  const float last = style.side > 0 ? 360 : 180;

  // The dots, from the range's start in steps of `step` while the angle is at most its end.
  // A step of 0 or less (or one too small to move the angle) would never end: such a step
  // draws no dots.
  const float step = style.step;
  if (step > 0 && first + step != first) {
    const int colour = rt::to_int(style.dots);
    for (float degrees = first; degrees <= last; degrees += step) {
      const platform::Point dot = place_on_arc(start, degrees, half_chord, style.bulge, direction);
      L.P.disc(dot.x, dot.y, 0.5f, colour);
      if (degrees + step == degrees) break;
    }
  }

  // The label beyond the apex, at the middle angle: the corner of the apex and its rays to
  // the chord's two ends. On the left the rays are exchanged, which puts it beyond the apex
  // on that side.
  const platform::Point apex = place_on_arc(start, (first + last) / 2, half_chord, style.bulge, direction);
  draw_angle_label(L, {.vertex = apex, .first = start, .second = end}, label, style.label_colour,
                   {.distance = 0,
                    .order = style.side == kLeftOfChord ? RayOrder::kSwapRays : RayOrder::kKeepRays,
                    .dx = style.label_dx});
}

}  // namespace shell
