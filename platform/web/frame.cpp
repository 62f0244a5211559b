#include "platform/web/frame.h"

#include <cmath>
#include <cstring>

#include "platform/core/call_geometry.h"
#include "platform/core/fonts.h"
#include "platform/core/palette.h"
#include "platform/core/shown_glyphs.h"
#include "platform/core/surface.h"

namespace platform {
namespace {

constexpr const char* kShapeNames[] = {"clear", "line", "box", "rect", "disc", "poly", "text"};

int rgb(int colour) { return static_cast<int>(palette_rgb(colour)); }

}  // namespace

void Frame::put(float v) {
  std::uint32_t word;
  std::memcpy(&word, &v, sizeof word);
  words_.push_back(word);
}

void Frame::begin(Shape shape, bool covers) {
  head_ = words_.size();
  words_.push_back(static_cast<std::uint32_t>(shape) | (covers ? kCoversPage : 0));
}

void Frame::end() { words_[head_] |= static_cast<std::uint32_t>(words_.size() - head_) << kLengthShift; }

void Frame::add(const DrawCall& c) {
  if (!paintable(c)) return;
  const bool covers = covers_page(c, kWindowBeyond);
  const double pen = c.pen;
  const double x1 = c.x1 + kPixelCentre, y1 = c.y1 + kPixelCentre, x2 = c.x2 + kPixelCentre, y2 = c.y2 + kPixelCentre;
  switch (c.op) {
    case DrawCall::Op::Clear:
      begin(Shape::Clear, covers), put(rgb(kPageColour)), end();
      break;
    case DrawCall::Op::Line:
      if (c.x1 == c.x2 && c.y1 == c.y2) {  // no length: a square of the pen's width
        begin(Shape::Rect, covers), put(rgb(c.colour)), put(x1 - pen / 2), put(y1 - pen / 2), put(pen), put(pen), end();
      } else {
        begin(Shape::Line, covers), put(rgb(c.colour)), put(pen), put(c.style == LineStyle::Dash ? 1 : 0);
        put(x1), put(y1), put(x2), put(y2), end();
      }
      break;
    case DrawCall::Op::Box:
      begin(Shape::Box, covers), put(rgb(c.colour)), put(pen), put(c.style == LineStyle::Dash ? 1 : 0);
      put(std::min(x1, x2)), put(std::min(y1, y2)), put(std::fabs(x2 - x1)), put(std::fabs(y2 - y1)), end();
      break;
    case DrawCall::Op::Fill: {
      // As Painter::fill: the box in the fill colour, then a border of another colour (another
      // palette index) stroked through its outermost pixels, or the box widened.
      const FillRects f = fill_rects(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen);
      begin(Shape::Rect, covers), put(rgb(c.fill));
      put(f.box.l), put(f.box.t), put(f.box.r - f.box.l), put(f.box.b - f.box.t), end();
      if (c.colour != c.fill) {
        begin(Shape::Box, false), put(rgb(c.colour)), put(pen), put(0);
        put(f.box.l + kPixelCentre), put(f.box.t + kPixelCentre);
        put(f.box.r - f.box.l - 2 * kPixelCentre), put(f.box.b - f.box.t - 2 * kPixelCentre), end();
      } else if (f.painted.l < f.box.l) {
        begin(Shape::Rect, false), put(rgb(c.fill));
        put(f.painted.l), put(f.painted.t), put(f.painted.r - f.painted.l), put(f.painted.b - f.painted.t), end();
      }
      break;
    }
    case DrawCall::Op::Disc:
      begin(Shape::Disc, covers), put(rgb(c.colour)), put(x1), put(y1), put(disc_radius(c)), end();
      break;
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon: {
      const bool closed = c.op == DrawCall::Op::Polygon;
      begin(Shape::Poly, covers), put(rgb(c.colour)), put(rgb(closed ? c.fill : c.colour)), put(pen), put(closed ? 1 : 0);
      put(static_cast<int>(c.pts.size()));
      for (const Point& p : c.pts) put(p.x + kPixelCentre), put(p.y + kPixelCentre);
      end();
      break;
    }
    case DrawCall::Op::Text: {
      const FontStyle style = font_style(c.face, c.bold, c.italic);
      const double em_height = c.size * c.y2;
      begin(Shape::Text, covers), put(rgb(c.colour)), put(c.face == Face::Serif ? 1 : 0), put(style.bold_font ? 1 : 0);
      put(style.italic ? 1 : 0), put(style.synthetic_bold ? std::fabs(em_height) * kSyntheticBoldShare : 0.0);
      put(c.size * c.x2 * em_width_share(c.face)), put(em_height), put(c.y1 + baseline_share(c.face) * em_height);
      const std::size_t count_at = words_.size();
      put(0);
      int n = 0;
      // As Painter::text: a cell of no width or height shows nothing.
      if (c.size * c.x2 != 0 && c.size * c.y2 != 0) {
        for_each_shown(c.text, c.x1, c.size * c.x2, [&](const std::string& ch, double left) {
          char32_t cp;
          text::decode(ch, 0, cp);
          put(left), put(static_cast<int>(cp));
          ++n;
        });
      }
      words_[count_at] = static_cast<std::uint32_t>(n);
      end();
      break;
    }
  }
}

std::string frame_header() {
  std::string shapes;
  for (const char* name : kShapeNames) shapes += std::string(shapes.empty() ? "" : ",") + '"' + name + '"';
  return "{\"width\":" + std::to_string(kLogicalWidth) + ",\"height\":" + std::to_string(kLogicalHeight) +
         ",\"blank\":" + std::to_string(rgb(kPageColour)) + ",\"dashes\":[" + std::to_string(kDashes[0]) + "," +
         std::to_string(kDashes[1]) + "],\"shapes\":[" + shapes + "],\"gothic\":\"" + site_family(Face::Gothic) +
         "\",\"serif\":\"" + site_family(Face::Serif) + "\"}";
}

}  // namespace platform
