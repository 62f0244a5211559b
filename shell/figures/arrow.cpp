#include "shell/figures/arrow.h"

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

// One head `head` long: the tip is (ZX0, ZY0), the tail (ZX, ZY).
void draw_shaft_and_head(Lesson& L, float head) {
  const int colour = rt::to_int(L.CCC2);
  L.P.line(L.ZX, L.ZY, L.ZX0, L.ZY0, colour);
  const float cx = L.ZX0 - L.ZX;
  const float cy = L.ZY0 - L.ZY;
  const float length = std::sqrt(cx * cx + cy * cy);
  // The unit direction towards the tip, and the point `head` back from the tip.
  const float dx = cx / length;
  const float dy = cy / length;
  const float ex = L.ZX0 - head * dx;
  const float ey = L.ZY0 - head * dy;
  const float half = head / 2;
  L.P.line(rt::checked(ex - half * dy), rt::checked(ey + half * dx), L.ZX0, L.ZY0, colour);
  L.P.line(rt::checked(ex + half * dy), rt::checked(ey - half * dx), L.ZX0, L.ZY0, colour);
}

}  // namespace

void draw_arrow(Lesson& L, ArrowHeads heads, float head) {
  // Two equal points have no direction to put a head on: draw nothing.
  if (L.ZX0 == L.ZX && L.ZY0 == L.ZY) return;
  for (float v : {L.ZX0, L.ZY0, L.ZX, L.ZY}) rt::checked(v);
  exchange_points(L);
  if (heads != ArrowHeads::kOnEnd) exchange_points(L);
  draw_shaft_and_head(L, head);
  if (heads == ArrowHeads::kOnBoth) {
    exchange_points(L);
    draw_shaft_and_head(L, head);
  }
}

}  // namespace shell
