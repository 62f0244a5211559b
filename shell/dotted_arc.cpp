#include "shell/dotted_arc.h"

#include <cmath>

#include "platform/runtime.h"
#include "shell/directions.h"

namespace shell {

namespace {

// The point of the half-ellipse at angle II (degrees), laid along +x from the chord start
// and then turned about the chord start by the chord's direction. Leaves it in ZX, ZY.
void place_on_arc(Lesson& L, float half_chord, float direction) {
  const float angle = L.II * L.PI / 180;
  L.ZX3 = L.ZX2 + half_chord * std::cos(angle);
  L.ZY3 = L.ZY2 - L.TAKASA / half_chord * half_chord * std::sin(angle);
  L.ZX1 = L.ZX3;
  L.ZY1 = L.ZY3;
  compute_direction(L);
  const float ex = L.ZX3 - L.ZX0, ey = L.ZY3 - L.ZY0;
  const float distance = std::sqrt(ex * ex + ey * ey);
  L.ZX = rt::checked(L.ZX0 + distance * std::cos(direction + L.HHP));
  L.ZY = rt::checked(L.ZY0 - distance * std::sin(direction + L.HHP));
}

void reset_label_inputs(Lesson& L) {
  L.AAA_s.clear();
  L.AAAX = 0;
  L.AAAY = 0;
  L.NAGASA = 0;
  L.ITI = kKeepRays;
}

}  // namespace

void draw_dotted_arc(Lesson& L) {
  // The chord's ends, given back as ZX1, ZY1 and ZX2, ZY2 once the arc is drawn.
  const float start_x = L.ZX0, start_y = L.ZY0;
  const float end_x = L.ZX1, end_y = L.ZY1;
  L.CX = L.ZX1 - L.ZX0;
  L.CY = L.ZY1 - L.ZY0;
  const float half_chord = rt::checked(std::sqrt(L.CX * L.CX + L.CY * L.CY) / 2);
  L.ZX2 = L.ZX0 + half_chord;
  L.ZY2 = L.ZY0;

  // A chord of length 0 has no arc over it (its bulge would be divided by 0): nothing is
  // drawn, and the fields are left as after an arc: apex and both ends at the one point.
  if (half_chord == 0) {
    L.ZX = L.ZX0;
    L.ZY = L.ZY0;
    L.ZX1 = L.ZX2 = start_x;
    L.ZY1 = L.ZY2 = start_y;
    reset_label_inputs(L);
    return;
  }

  compute_direction(L);
  const float direction = L.HHP;
  // The angle range of the half drawn; the sign picks it: kRightOfChord, and any other
  // value above 0, on the right.
  const float first = L.HOUKOU > 0 ? 180 : 0;
  const float last = L.HOUKOU > 0 ? 360 : 180;

  // The dots, from the range's start in steps of HABA while the angle is at most its end.
  // A step of 0 or less (or one too small to move the angle) would never end: such a step
  // draws no dots.
  if (L.HABA > 0 && first + L.HABA != first) {
    const int colour = rt::to_int(L.CCC2);
    for (L.II = first; L.II <= last; L.II += L.HABA) {
      place_on_arc(L, half_chord, direction);
      L.P.disc(L.ZX, L.ZY, 0.5f, colour);
      if (L.II + L.HABA == L.II) break;
    }
  }

  // The apex, at the middle angle, and the label beyond it.
  L.II = (first + last) / 2;
  place_on_arc(L, half_chord, direction);
  L.ZX0 = L.ZX;
  L.ZY0 = L.ZY;
  L.ZX1 = start_x;
  L.ZY1 = start_y;
  L.ZX2 = end_x;
  L.ZY2 = end_y;
  L.NAGASA = 0;
  // On the left the label's rays are exchanged, which puts it beyond the apex on that side.
  L.ITI = L.HOUKOU == kLeftOfChord ? kSwapRays : kKeepRays;
  draw_angle_label(L);
  L.AAA_s.clear();
}

}  // namespace shell
