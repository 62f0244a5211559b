#include "shell/dotted_arc.h"

#include <cmath>

#include "platform/runtime.h"
#include "shell/directions.h"

namespace shell {

namespace {

// The point of the half-ellipse at angle II (degrees), laid along +x from the chord start
// and then turned about the chord start by the chord's direction H. Leaves it in ZX, ZY.
void place_on_arc(Lesson& L) {
  L.HH = L.II * L.PI / 180;
  L.ZX3 = L.ZX2 + L.RR * std::cos(L.HH);
  L.ZY3 = L.ZY2 - L.TAKASA / L.RR * L.RR * std::sin(L.HH);
  L.ZX1 = L.ZX3;
  L.ZY1 = L.ZY3;
  compute_direction(L);
  const float ex = L.ZX3 - L.ZX0, ey = L.ZY3 - L.ZY0;
  L.R = std::sqrt(ex * ex + ey * ey);
  L.ZX = rt::checked(L.ZX0 + L.R * std::cos(L.H + L.HHP));
  L.ZY = rt::checked(L.ZY0 - L.R * std::sin(L.H + L.HHP));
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
  if (L.TAKASA > 0 && L.TAKASA < 16) {
    L.TAKASA *= 16;
  } else if (L.TAKASA < 0) {
    L.TAKASA = -L.TAKASA;
  }
  L.ZX11 = L.ZX0;
  L.ZY11 = L.ZY0;
  L.ZX12 = L.ZX1;
  L.ZY12 = L.ZY1;
  L.CX = L.ZX1 - L.ZX0;
  L.CY = L.ZY1 - L.ZY0;
  L.RR = rt::checked(std::sqrt(L.CX * L.CX + L.CY * L.CY) / 2);
  L.ZX2 = L.ZX0 + L.RR;
  L.ZY2 = L.ZY0;

  // A chord of length 0 has no arc over it (its bulge would be divided by 0): nothing is
  // drawn, and the fields are left as after an arc: apex and both ends at the one point.
  if (L.RR == 0) {
    L.ZX = L.ZX0;
    L.ZY = L.ZY0;
    L.ZX1 = L.ZX2 = L.ZX11;
    L.ZY1 = L.ZY2 = L.ZY11;
    reset_label_inputs(L);
    return;
  }

  compute_direction(L);
  L.H = L.HHP;
  // The sign picks the half: kRightOfChord, and any other value above 0, on the right.
  if (L.HOUKOU > 0) {
    L.D1 = 180;
    L.D2 = 360;
  } else {
    L.D1 = 0;
    L.D2 = 180;
  }

  // The dots, from D1 on in steps of HABA while the angle is at most D2. A step of 0 or
  // less (or one too small to move the angle) would never end: such a step draws no dots.
  if (L.HABA > 0 && L.D1 + L.HABA != L.D1) {
    const int colour = rt::to_int(L.CCC2);
    for (L.II = L.D1; L.II <= L.D2; L.II += L.HABA) {
      place_on_arc(L);
      L.P.disc(L.ZX, L.ZY, 0.5f, colour);
      if (L.II + L.HABA == L.II) break;
    }
  }

  // The apex, at the middle angle, and the label beyond it.
  L.II = (L.D1 + L.D2) / 2;
  place_on_arc(L);
  L.ZX0 = L.ZX;
  L.ZY0 = L.ZY;
  L.ZX1 = L.ZX11;
  L.ZY1 = L.ZY11;
  L.ZX2 = L.ZX12;
  L.ZY2 = L.ZY12;
  L.NAGASA = 0;
  // On the left the label's rays are exchanged, which puts it beyond the apex on that side.
  L.ITI = L.HOUKOU == kLeftOfChord ? kSwapRays : kKeepRays;
  draw_angle_label(L);
  L.AAA_s.clear();
}

}  // namespace shell
