#include "shell/arrow.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/core/runtime.h"

namespace shell {

namespace {

void exchange_points(Lesson& L) {
  std::swap(L.ZX0, L.ZX);
  std::swap(L.ZY0, L.ZY);
}

// One head: the tip is (ZX0, ZY0), the tail (ZX, ZY).
void draw_shaft_and_head(Lesson& L) {
  const int colour = rt::to_int(L.CCC2);
  L.P.line(L.ZX, L.ZY, L.ZX0, L.ZY0, colour);
  const float cx = L.ZX0 - L.ZX;
  const float cy = L.ZY0 - L.ZY;
  const float length = std::sqrt(cx * cx + cy * cy);
  // The unit direction towards the tip, and the point NAGASA back from the tip.
  const float dx = cx / length;
  const float dy = cy / length;
  const float ex = L.ZX0 - L.NAGASA * dx;
  const float ey = L.ZY0 - L.NAGASA * dy;
  const float half = L.NAGASA / 2;
  L.ZX1 = rt::checked(ex - half * dy);
  L.ZY1 = rt::checked(ey + half * dx);
  L.ZX2 = rt::checked(ex + half * dy);
  L.ZY2 = rt::checked(ey - half * dx);
  L.P.line(L.ZX1, L.ZY1, L.ZX0, L.ZY0, colour);
  L.P.line(L.ZX2, L.ZY2, L.ZX0, L.ZY0, colour);
}

}  // namespace

void draw_arrow(Lesson& L) {
  // Two equal points have no direction to put a head on: draw nothing.
  if (L.ZX0 == L.ZX && L.ZY0 == L.ZY) {
    L.MUKI = kHeadOnEnd;
    if (L.YA == kSecondPass) L.YA = kOnePass;
    return;
  }
  for (float v : {L.ZX0, L.ZY0, L.ZX, L.ZY}) rt::checked(v);
  for (;;) {
    exchange_points(L);
    if (L.MUKI == kHeadOnStart) exchange_points(L);
    draw_shaft_and_head(L);
    if (L.YA != kSecondPass) break;
    exchange_points(L);
    L.YA = kOnePass;
  }
  L.MUKI = kHeadOnEnd;
}

}  // namespace shell
