// The shapes a drawing call is painted with, their geometry worked out here once for every
// painter: the Cairo painter paints them (painter.h), the browser's frame hands them to the
// page's canvas (platform/web/frame.h) and the ink of a call is bounded by them (shape_ink,
// call_geometry.h). Coordinates are the page's, in logical pixels; strokes run, and discs are
// centred, through pixel centres (kPixelCentre). A call comes as:
//
//   clear     Clear, the page colour all over
//   line      Line, stroked with butt ends (a line of no length: Rect, a square of the pen)
//   box       Box, stroked with mitred corners
//   fill      Rect, its box (fill_rects) in the fill colour; then a Box of the border's colour,
//             of another palette index, through the box's outermost pixels, or, for a border
//             of the fill's index, a Rect of the box widened (FillRects::painted)
//   disc      Disc, its radius grown by half the pen less one
//   poly      Poly, open, stroked with round joins
//   polygon   Poly, closed: filled in its fill colour, then stroked with round joins
//   text      Text, each character that shows ink at its cell's left on the baseline
//
// A call that is not paintable() has no shapes: every back-end refuses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/draw_call.h"
#include "platform/core/shown_glyphs.h"

namespace platform {

// Where a stroke runs, and a disc is centred, from a call's coordinates: through the pixel
// centres, so that a 1-pixel line covers exactly one row or column (pixel (x, y) covers the
// square from (x, y) to (x + 1, y + 1)).
inline constexpr double kPixelCentre = 0.5;
// A dashed stroke's pattern: on, off, in logical pixels.
inline constexpr double kDashes[] = {6.0, 4.0};

// A point on the page, in logical pixels.
struct PagePoint {
  double x = 0, y = 0;
};

// A rectangle on the page from (x, y), `w` wide and `h` high.
struct PageRect {
  double x = 0, y = 0, w = 0, h = 0;
};

// Where a text's glyphs are drawn, in the face's font (bold and italic as asked; fonts.h has
// which font that is) scaled to `em_width` across and `em_height` down (negative: turned over).
struct TextShape {
  Face face = Face::Gothic;
  bool bold = false, italic = false;
  double em_width = 0, em_height = 0;
  double baseline = 0;  // the baseline's y, on which each glyph's origin lies
  // Whether any glyph may show: not for an empty text, nor for a cell of no width or height,
  // whose font matrix could not be inverted (Cairo would stop drawing altogether).
  bool shows = false;
  std::string_view text;
  double left = 0, cell = 0;  // the first cell's left edge; a double-byte character's cell width

  // Calls f(character, left) for each character that shows ink, `left` where its glyph's
  // origin lies (for_each_shown, shown_glyphs.h).
  template <class F>
  void for_each_glyph(F f) const {
    if (shows) for_each_shown(text, left, cell, f);
  }
};

// One shape, its fields those of its kind.
struct Shape {
  enum class Kind : std::uint8_t { Clear, Line, Box, Rect, Disc, Poly, Text };
  Kind kind = Kind::Clear;
  int colour = 0;  // a palette index: the page's (Clear), the stroke's, the inside's (Rect, Disc), the text's
  int fill = 0;    // Poly: the colour a closed one is filled with (its colour when open)
  double pen = 0;  // Line, Box, Poly: the stroke's width
  bool dashed = false;  // Line, Box: stroked in kDashes
  bool closed = false;  // Poly
  PagePoint from, to;   // Line: its ends
  PageRect rect;        // Box: the path stroked; Rect: what is filled
  PagePoint centre;     // Disc
  double radius = 0;    // Disc
  TextShape text;       // Text
  std::span<const Point> pts;  // Poly: the call's points, at point(i) as they are painted

  PagePoint point(std::size_t i) const { return {pts[i].x + kPixelCentre, pts[i].y + kPixelCentre}; }
};

// A call's shapes, in the order they are painted: two at most.
class CallShapes {
 public:
  const Shape* begin() const { return shapes_; }
  const Shape* end() const { return shapes_ + count_; }
  bool empty() const { return count_ == 0; }
  // Adds a shape of `kind` in `colour`, the rest of it left for the caller to say.
  Shape& add(Shape::Kind kind, int colour);

 private:
  Shape shapes_[2];
  int count_ = 0;
};

// The shapes `call` is painted with, as the table above says. A Poly's points and a Text's
// characters are views into the call's, valid while they are.
CallShapes call_shapes(const DrawCall& call);

}  // namespace platform
