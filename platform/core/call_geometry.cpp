#include "platform/core/call_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/surface.h"

namespace platform {

FillRects fill_rects(float x1, float y1, float x2, float y2, int border, int fill, int pen) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const LogicalBox box{l, t, l + std::fabs(x2 - x1) + 1, t + std::fabs(y2 - y1) + 1};
  const double e = border == fill && pen > 1 ? std::ceil(pen / 2.0) : 0;
  return {box, {box.l - e, box.t - e, box.r + e, box.b + e}};
}

LogicalBox fill_box(const DrawCall& c) { return fill_rects(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen).painted; }

PastEdges past_edges(const LogicalBox& b, double beyond) {
  return {b.l <= -beyond, b.t <= -beyond, b.r >= kLogicalWidth + beyond, b.b >= kLogicalHeight + beyond};
}

bool covers_page(const DrawCall& c, double beyond) {
  if (c.op == DrawCall::Op::Clear) return true;
  if (c.op != DrawCall::Op::Fill || !within_reach(c)) return false;
  const PastEdges past = past_edges(fill_box(c), beyond);
  return past.left && past.top && past.right && past.bottom;
}

}  // namespace platform
