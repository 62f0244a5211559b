/*
 * Packs drawing calls into one run of 32-bit words. Each call is broken into shapes by
 * call_shapes, and each shape is written as a head word, its colour and its fields, in the order
 * the reader expects. The head's position is kept in one member, so shapes cannot nest, and a
 * shape must be ended after its last field, since its length is taken from the buffer's size. What
 * stays the same between frames goes into a separate JSON header.
 */
#include "platform/web/frame.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/core/call_geometry.h"
#include "platform/core/call_shapes.h"
#include "platform/core/fonts.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace platform {
namespace {

constexpr const char* kShapeNames[] = {"clear", "line", "box", "rect", "disc", "poly", "text"};
// This checks the count only: the names must also stand in the enum's order.
static_assert(std::size(kShapeNames) == static_cast<std::size_t>(Frame::Shape::Text) + 1, "a name for every shape");

// Returning int selects put(int), so a colour is stored as a number, not as a float's bits.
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

// A rect has 6 words (head, colour, four fields), so its head becomes 0x60003 when it does not
// cover the page.
void Frame::end() { words_[head_] |= static_cast<std::uint32_t>(words_.size() - head_) << kLengthShift; }

void Frame::add(const DrawCall& c) {
  bool covers = covers_page(c, kWindowBeyond);
  for (const platform::Shape& s : call_shapes(c)) {
    begin(s.kind, covers), put(rgb(s.colour));
    // Only the first shape is marked: a mark on a later one would let a reader drop the call's own
    // earlier shapes.
    covers = false;
    switch (s.kind) {
      case Shape::Clear: break;
      case Shape::Line:
        put(s.pen), put(s.dashed ? 1 : 0), put(s.from.x), put(s.from.y), put(s.to.x), put(s.to.y);
        break;
      case Shape::Box:
        put(s.pen), put(s.dashed ? 1 : 0), put(s.rect.x), put(s.rect.y), put(s.rect.w), put(s.rect.h);
        break;
      case Shape::Rect: put(s.rect.x), put(s.rect.y), put(s.rect.w), put(s.rect.h); break;
      case Shape::Disc: put(s.centre.x), put(s.centre.y), put(s.radius); break;
      case Shape::Poly:
        put(rgb(s.fill)), put(s.pen), put(s.closed ? 1 : 0), put(static_cast<int>(s.pts.size()));
        for (std::size_t i = 0; i < s.pts.size(); ++i) put(s.point(i).x), put(s.point(i).y);
        break;
      case Shape::Text: put_text(s.text); break;
    }
    end();
  }
}

void Frame::put_text(const TextShape& t) {
  const FontStyle style = font_style(t.face, t.bold, t.italic);
  put(t.face == Face::Serif ? 1 : 0), put(style.bold_font ? 1 : 0), put(style.italic ? 1 : 0);
  // The height may be negative for flipped text, but the growth may not: an em of -48 grows by 2.
  put(style.synthetic_bold ? std::fabs(t.em_height) * kSyntheticBoldShare : 0.0);
  put(t.em_width), put(t.em_height), put(t.baseline);
  // The count is known only after the walk, so a zero holds its place. An index stays valid when
  // the vector reallocates; a pointer would not.
  const std::size_t count_at = words_.size();
  put(0);
  int n = 0;
  t.for_each_glyph([&](const std::string& ch, double left) {
    char32_t cp;
    text::decode(ch, 0, cp);
    put(left), put(static_cast<int>(cp));
    ++n;
  });
  words_[count_at] = static_cast<std::uint32_t>(n);
}

std::string frame_header() {
  std::string shapes;
  for (const char* name : kShapeNames) shapes += std::string(shapes.empty() ? "" : ",") + '"' + name + '"';
  // Names go in unescaped, so none may contain a quote or a backslash.
  return "{\"width\":" + std::to_string(kLogicalWidth) + ",\"height\":" + std::to_string(kLogicalHeight) +
         ",\"blank\":" + std::to_string(rgb(kPageColour)) + ",\"dashes\":[" + std::to_string(kDashes[0]) + "," +
         std::to_string(kDashes[1]) + "],\"shapes\":[" + shapes + "],\"gothic\":\"" + site_family(Face::Gothic) +
         "\",\"serif\":\"" + site_family(Face::Serif) + "\"}";
}

}  // namespace platform
