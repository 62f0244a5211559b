/*
 * Works out, in page units and without painting, which area a drawing call can touch. Fills get an
 * exact box from their corners and pen, other shapes the union of their parts' boxes, and text a
 * bound from the font's glyph box. The page-cover test builds on the fill box.
 */
#include "platform/core/call_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/call_shapes.h"
#include "platform/core/fonts.h"
#include "platform/core/surface.h"

namespace platform {

FillRects fill_rects(float x1, float y1, float x2, float y2, int border, int fill, int pen) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  // Both corners are inclusive, hence the + 1: x from 10 to 20 gives 10 to 21, in whichever order
  // the corners come.
  const LogicalBox box{l, t, l + std::fabs(x2 - x1) + 1, t + std::fabs(y2 - y1) + 1};
  // A border in the fill's own colour widens the painted area by half the pen, rounded up: pen 3
  // adds 2 on each side.
  const double e = border == fill && pen > 1 ? std::ceil(pen / 2.0) : 0;
  return {box, {box.l - e, box.t - e, box.r + e, box.b + e}};
}

LogicalBox fill_box(const DrawCall& c) { return fill_rects(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen).painted; }

// An empty box adds nothing, so a union can start from a default box.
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

Ink shape_ink(const DrawCall& c) {
  Ink ink{.box = {}, .reach = kShapeReach};
  for (const Shape& s : call_shapes(c)) {
    const double half = s.pen / 2.0;
    LogicalBox box;
    switch (s.kind) {
      case Shape::Kind::Clear:
      // One such shape makes the whole call unbounded here; text has its own bound in
      // text_ink_bound.
      case Shape::Kind::Text: return kAnywhere;
      case Shape::Kind::Line: box = around(s.from.x, s.from.y, s.to.x, s.to.y, half); break;
      case Shape::Kind::Box: box = around(s.rect.x, s.rect.y, s.rect.x + s.rect.w, s.rect.y + s.rect.h, half); break;
      case Shape::Kind::Rect: box = {s.rect.x, s.rect.y, s.rect.x + s.rect.w, s.rect.y + s.rect.h}; break;
      case Shape::Kind::Disc: box = around(s.centre.x, s.centre.y, s.centre.x, s.centre.y, s.radius); break;
      case Shape::Kind::Poly:
        for (std::size_t i = 0; i < s.pts.size(); ++i) {
          const PagePoint p = s.point(i);
          box = unite(box, around(p.x, p.y, p.x, p.y, half));
        }
        break;
    }
    ink.box = unite(ink.box, box);
  }
  return ink;
}

double bold_growth(const DrawCall& c) {
  if (!c.bold) return 0;
  const double h = std::fabs(c.x2), v = std::fabs(c.y2);
  // Unequal scales double the growth: size 16 at 1 by 2 gives 64 times the share, at 2 by 2 only
  // 32 times.
  return c.size * std::max(h, v) * kSyntheticBoldShare * (h == v ? 1 : 2);
}

Ink text_ink_bound(const DrawCall& c) {
  Ink ink{.box = {}, .reach = kTextReach};
  const CallShapes shapes = call_shapes(c);
  if (shapes.empty()) return ink;
  const TextShape& t = shapes.begin()->text;
  const EmBox g = glyph_bounds(t.face);
  // The fonts' boxes hold the outlines as drawn; the synthetic bold's outlines, whose extents
  // ink_of takes grown already, grow by as much again.
  const double grow = 2 * bold_growth(c);
  t.for_each_glyph([&](const std::string&, double left) {
    // Glyph boxes measure upwards from the baseline while page y runs down, so top and bottom are
    // subtracted.
    ink.box = unite(ink.box, around(left + g.left * t.em_width, t.baseline - g.top * t.em_height,
                                    left + g.right * t.em_width, t.baseline - g.bottom * t.em_height, grow));
  });
  return ink;
}

PastEdges past_edges(const LogicalBox& b, double beyond) noexcept {
  return {b.l <= -beyond, b.t <= -beyond, b.r >= kLogicalWidth + beyond, b.b >= kLogicalHeight + beyond};
}

// The fill's colour is not looked at, so true does not mean the page ends up blank.
bool covers_page(const DrawCall& c, double beyond) {
  if (c.op == DrawCall::Op::Clear) return true;
  if (c.op != DrawCall::Op::Fill || !within_reach(c)) return false;
  const PastEdges past = past_edges(fill_box(c), beyond);
  return past.left && past.top && past.right && past.bottom;
}

}  // namespace platform
