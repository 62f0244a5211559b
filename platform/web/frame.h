// A frame of drawing calls for the browser's canvas: what the page drew since it was last
// shown, packed into one buffer that crosses into JavaScript once (web_page.h), where
// site/painter.js paints it. Each call comes as the shapes Painter (painter.h) paints it with,
// their geometry worked out by call_shapes (call_shapes.h), a text's font by fonts.h, so that
// the page keeps no painting rule of its own: it strokes, fills and writes what it is given.
//
// The buffer is 32-bit little-endian words, each a whole number (i) or a float (f). A shape is
// its head word, the shape in the low byte, kCoversPage set on the first shape of a call that
// paints over the whole page (covers_page: nothing before it can show) and the shape's length
// in words, head included, from bit 16; then its fields:
//
//   0 clear    i colour: the whole page
//   1 line     i colour, f pen, i dashed, f x1, f y1, f x2, f y2: stroked, butt ends
//   2 box      i colour, f pen, i dashed, f left, f top, f width, f height: stroked, mitred
//   3 rect     i colour, f left, f top, f width, f height: filled
//   4 disc     i colour, f x, f y, f radius: filled
//   5 poly     i colour, i fill, f pen, i closed, i n, then n times f x, f y: closed and
//              filled in `fill` first when `closed`, then stroked, round joins
//   6 text     i colour, i serif, i bold, i italic, f growth, f em width, f em height,
//              f baseline, i n, then n times f left, i code point: each character that shows
//              ink at the left of its cell on the baseline, in the face (the Gothic face's or
//              the serif's, bold and italic as its font has them), its em scaled to the
//              width and height given, and where `growth` is not 0 (a synthetic bold) drawn
//              again that many logical pixels to the right, above, and both
//
// Every coordinate is the page's as call_shapes gives it, strokes' and discs' through pixel
// centres. A colour is its 0xRRGGBB (palette.h). What holds for every frame (the page's
// size and blank colour, the dashes, the shapes' names, the faces' families) is the header
// (frame_header()), which the page is handed once. A call that is not paintable() is left out,
// as every back-end refuses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/call_shapes.h"
#include "platform/core/draw_call.h"

namespace platform {

class Frame {
 public:
  static constexpr std::uint32_t kCoversPage = 0x100;
  static constexpr int kLengthShift = 16;
  using Shape = platform::Shape::Kind;  // a shape's number is its kind's

  // Adds the call to the frame (nothing for one that is not paintable).
  void add(const DrawCall& call);
  // The words added since the frame was last emptied.
  const std::vector<std::uint32_t>& words() const { return words_; }
  bool empty() const { return words_.empty(); }
  void clear() { words_.clear(); }

 private:
  // Starts a shape; end() writes its length into its head.
  void begin(Shape shape, bool covers);
  void end();
  void put(int v) { words_.push_back(static_cast<std::uint32_t>(v)); }
  void put(float v);
  void put(double v) { put(static_cast<float>(v)); }
  void put_text(const TextShape& text);
  std::vector<std::uint32_t> words_;
  std::size_t head_ = 0;
};

// The page's header, as JSON: {"width", "height", "blank" (0xRRGGBB), "dashes" ([on, off]),
// "shapes" (the names of Frame::Shape by number), "gothic", "serif" (the faces' families)}.
std::string frame_header();

}  // namespace platform
