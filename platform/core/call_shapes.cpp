/*
 * Turns a drawing call into the shapes that stand for it, with their geometry in page coordinates.
 * A call that is refused gives an empty list; otherwise a switch on the operation adds one shape,
 * and a fill may add a second over the first. Points and text are handed on as views, so the
 * call's data must outlive the result.
 */
#include "platform/core/call_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/call_geometry.h"
#include "platform/core/fonts.h"
#include "platform/core/surface.h"

namespace platform {
namespace {

// Moves all four edges inwards by `inset`, so each side shrinks by twice that: 10 to 21 with an
// inset of 0.5 starts at 10.5 and is 10 wide.
PageRect rect_of(const LogicalBox& b, double inset) {
  return {b.l + inset, b.t + inset, b.r - b.l - 2 * inset, b.b - b.t - 2 * inset};
}

PagePoint centred(float x, float y) { return {x + kPixelCentre, y + kPixelCentre}; }

}  // namespace

// The array holds two shapes, so no operation may add a third.
Shape& CallShapes::add(Shape::Kind kind, int colour) {
  Shape& s = shapes_[count_++];
  s.kind = kind;
  s.colour = colour;
  return s;
}

CallShapes call_shapes(const DrawCall& c) {
  CallShapes shapes;
  if (!paintable(c)) return shapes;  // Cairo would paint at random or stop
  using Kind = Shape::Kind;
  switch (c.op) {
    case DrawCall::Op::Clear: shapes.add(Kind::Clear, kPageColour); break;
    case DrawCall::Op::Line:
      // Butt ends would leave a stroke of no length without ink, so a filled square stands in: pen
      // 1 at (3, 4) covers (3, 4) to (4, 5).
      if (c.x1 == c.x2 && c.y1 == c.y2) {
        const PagePoint at = centred(c.x1, c.y1);
        shapes.add(Kind::Rect, c.colour).rect = {at.x - c.pen / 2.0, at.y - c.pen / 2.0, 1.0 * c.pen, 1.0 * c.pen};
      } else {
        Shape& s = shapes.add(Kind::Line, c.colour);
        s.pen = c.pen, s.dashed = c.style == LineStyle::Dash;
        s.from = centred(c.x1, c.y1), s.to = centred(c.x2, c.y2);
      }
      break;
    case DrawCall::Op::Box: {
      Shape& s = shapes.add(Kind::Box, c.colour);
      s.pen = c.pen, s.dashed = c.style == LineStyle::Dash;
      const PagePoint corner = centred(std::min(c.x1, c.x2), std::min(c.y1, c.y2));
      s.rect = {corner.x, corner.y, std::fabs(c.x2 - c.x1), std::fabs(c.y2 - c.y1)};
      break;
    }
    case DrawCall::Op::Fill: {
      const FillRects f = fill_rects(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen);
      shapes.add(Kind::Rect, c.fill).rect = rect_of(f.box, 0);
      if (c.colour != c.fill) {
        Shape& border = shapes.add(Kind::Box, c.colour);
        border.pen = c.pen;
        border.rect = rect_of(f.box, kPixelCentre);
      } else if (f.painted.l < f.box.l) {
        shapes.add(Kind::Rect, c.fill).rect = rect_of(f.painted, 0);
      }
      break;
    }
    case DrawCall::Op::Disc: {
      Shape& s = shapes.add(Kind::Disc, c.colour);
      s.centre = centred(c.x1, c.y1);
      // Dividing by 2.0 keeps the half of an even pen: radius 10 becomes 10.5 with pen 2, 11 with
      // pen 3.
      s.radius = std::fabs(c.x2) + (c.pen - 1) / 2.0;
      break;
    }
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon: {
      Shape& s = shapes.add(Kind::Poly, c.colour);
      s.closed = c.op == DrawCall::Op::Polygon;
      s.fill = s.closed ? c.fill : c.colour;
      s.pen = c.pen;
      s.pts = c.pts;
      break;
    }
    case DrawCall::Op::Text: {
      TextShape& t = shapes.add(Kind::Text, c.colour).text;
      t.face = c.face, t.bold = c.bold, t.italic = c.italic;
      t.cell = c.size * c.x2;
      t.em_width = t.cell * em_width_share(c.face);
      t.em_height = c.size * c.y2;
      // At size 16 with y2 = 1 the Gothic baseline lies 14.08 below y1, the serif one 17.92.
      t.baseline = c.y1 + baseline_share(c.face) * c.size * c.y2;
      t.shows = !c.text.empty() && c.size * c.x2 != 0 && c.size * c.y2 != 0;
      t.text = c.text;
      t.left = c.x1;
      break;
    }
  }
  return shapes;
}

}  // namespace platform
