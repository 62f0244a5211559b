#include "platform/core/call_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fonts.h"
#include "platform/core/shown_glyphs.h"
#include "platform/core/surface.h"

namespace platform {

FillRects fill_rects(float x1, float y1, float x2, float y2, int border, int fill, int pen) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const LogicalBox box{l, t, l + std::fabs(x2 - x1) + 1, t + std::fabs(y2 - y1) + 1};
  const double e = border == fill && pen > 1 ? std::ceil(pen / 2.0) : 0;
  return {box, {box.l - e, box.t - e, box.r + e, box.b + e}};
}

LogicalBox fill_box(const DrawCall& c) { return fill_rects(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen).painted; }

LogicalBox unite(const LogicalBox& a, const LogicalBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

namespace {

LogicalBox around(double x0, double y0, double x1, double y1, double margin) {
  return {std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + margin, std::max(y0, y1) + margin};
}

}  // namespace

double disc_radius(const DrawCall& c) { return std::fabs(c.x2) + (c.pen - 1) / 2.0; }

Ink shape_ink(const DrawCall& c) {
  const double half = c.pen / 2.0;
  switch (c.op) {
    case DrawCall::Op::Clear:
    case DrawCall::Op::Text: return kAnywhere;
    case DrawCall::Op::Line:
    case DrawCall::Op::Box:
      return {.box = around(c.x1 + kPixelCentre, c.y1 + kPixelCentre, c.x2 + kPixelCentre, c.y2 + kPixelCentre, half),
              .reach = kShapeReach};
    case DrawCall::Op::Fill: {
      const LogicalBox border =
          c.colour == c.fill
              ? LogicalBox{}
              : around(c.x1 + kPixelCentre, c.y1 + kPixelCentre, c.x2 + kPixelCentre, c.y2 + kPixelCentre, half);
      return {.box = unite(fill_box(c), border), .reach = kShapeReach};
    }
    case DrawCall::Op::Disc: {
      const double radius = disc_radius(c);
      const double x = c.x1 + kPixelCentre, y = c.y1 + kPixelCentre;
      return {.box = around(x, y, x, y, radius), .reach = kShapeReach};
    }
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon: {
      LogicalBox box;
      for (const Point& p : c.pts) {
        const double x = p.x + kPixelCentre, y = p.y + kPixelCentre;
        box = unite(box, around(x, y, x, y, half));
      }
      return {.box = box, .reach = kShapeReach};
    }
  }
  return kAnywhere;
}

double bold_growth(const DrawCall& c) {
  if (!c.bold) return 0;
  const double h = std::fabs(c.x2), v = std::fabs(c.y2);
  return c.size * std::max(h, v) * kSyntheticBoldShare * (h == v ? 1 : 2);
}

Ink text_ink_bound(const DrawCall& c) {
  Ink ink{.box = {}, .reach = kTextReach};
  if (c.text.empty() || c.size * c.x2 == 0 || c.size * c.y2 == 0) return ink;  // Painter::text paints nothing
  const EmBox g = glyph_bounds(c.face);
  const double em_w = c.size * c.x2 * em_width_share(c.face), em_h = c.size * c.y2;
  // The fonts' boxes hold the outlines as drawn; the synthetic bold's outlines, whose extents
  // ink_of takes grown already, grow by as much again.
  const double baseline = c.y1 + baseline_share(c.face) * em_h, grow = 2 * bold_growth(c);
  for_each_shown(c.text, c.x1, c.size * c.x2, [&](const std::string&, double left) {
    ink.box = unite(ink.box, around(left + g.left * em_w, baseline - g.top * em_h, left + g.right * em_w,
                                    baseline - g.bottom * em_h, grow));
  });
  return ink;
}

PastEdges past_edges(const LogicalBox& b, double beyond) noexcept {
  return {b.l <= -beyond, b.t <= -beyond, b.r >= kLogicalWidth + beyond, b.b >= kLogicalHeight + beyond};
}

bool covers_page(const DrawCall& c, double beyond) {
  if (c.op == DrawCall::Op::Clear) return true;
  if (c.op != DrawCall::Op::Fill || !within_reach(c)) return false;
  const PastEdges past = past_edges(fill_box(c), beyond);
  return past.left && past.top && past.right && past.bottom;
}

}  // namespace platform
