// A frame of drawing calls for the browser's canvas: what the page drew since it was last
// shown, packed into one buffer that crosses into JavaScript once (web_page.h), where
// site/painter.js paints it as Painter (painter.h) paints each call.
//
// The buffer is 32-bit little-endian words, each a whole number (i) or a float (f). A call is
// its head word, the operation in the low byte and kCoversPage set where it paints over the
// whole page (covers_page: nothing kept before it can show), then its fields:
//
//   0 clear    i the page's colour
//   1 line     i colour, i pen, i dashed, f x1, f y1, f x2, f y2
//   2 box      i colour, i pen, i dashed, f x1, f y1, f x2, f y2
//   3 fill     i border, i fill, i pen, f x1, f y1, f x2, f y2
//   4 disc     i colour, i pen, f x, f y, f r
//   5 poly     i colour, i fill, i pen, i n, then n times f x, f y
//   6 polygon  the same as poly, the shape closed and filled in `fill`
//   7 text     i colour, i face (0 Gothic, 1 serif), i bold, i italic, f em width, f em height,
//              f baseline, i n, then n times f left, i code point: each character that shows
//              ink, at the left of its cell on the baseline, the font's em scaled to the width
//              and height given (fonts.h, shown_glyphs.h)
//
// A colour is its 0xRRGGBB (palette.h), so that the page keeps no palette of its own. A call
// that is not paintable() is left out, as every back-end refuses it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/draw_call.h"

namespace platform {

class Frame {
 public:
  static constexpr std::uint32_t kCoversPage = 0x100;

  // Adds the call to the frame (nothing for one that is not paintable).
  void add(const DrawCall& call);
  // The words added since the frame was last emptied.
  const std::vector<std::uint32_t>& words() const { return words_; }
  bool empty() const { return words_.empty(); }
  void clear() { words_.clear(); }

 private:
  void put(int v) { words_.push_back(static_cast<std::uint32_t>(v)); }
  void put(float v);
  std::vector<std::uint32_t> words_;
};

}  // namespace platform
