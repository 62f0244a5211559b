#include "shell/figures/arrow.h"

#include <cmath>
#include <initializer_list>

#include "platform/core/runtime.h"

namespace shell {

namespace {

// One head `head` long on `tip`, the shaft from `tail`, all in `colour`.
void draw_shaft_and_head(Lesson& L, platform::Point tip, platform::Point tail, float head, int colour) {
  L.P.line(tail.x, tail.y, tip.x, tip.y, colour);
  const float cx = tip.x - tail.x;
  const float cy = tip.y - tail.y;
  const float length = std::sqrt(cx * cx + cy * cy);
  // The unit direction towards the tip, and the point `head` back from the tip.
  const float dx = cx / length;
  const float dy = cy / length;
  const float ex = tip.x - head * dx;
  const float ey = tip.y - head * dy;
  const float half = head / 2;
  L.P.line(rt::checked(ex - half * dy), rt::checked(ey + half * dx), tip.x, tip.y, colour);
  L.P.line(rt::checked(ex + half * dy), rt::checked(ey - half * dx), tip.x, tip.y, colour);
}

}  // namespace

void draw_arrow(Lesson& L, platform::Point start, platform::Point end, ArrowHeads heads, float head, float colour) {
  // Two equal points have no direction to put a head on: draw nothing.
  if (start.x == end.x && start.y == end.y) return;
  for (float v : {start.x, start.y, end.x, end.y}) rt::checked(v);
  const int line_colour = rt::to_int(colour);
  if (heads == ArrowHeads::kOnEnd) {
    draw_shaft_and_head(L, end, start, head, line_colour);
    return;
  }
  draw_shaft_and_head(L, start, end, head, line_colour);
  if (heads == ArrowHeads::kOnBoth) draw_shaft_and_head(L, end, start, head, line_colour);
}

}  // namespace shell
