// For tests of the window's canvas: its pixels, and how two canvases differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/canvas.h"

namespace platform::testing {

// The pixels of a rectangle of the canvas (0x00RRGGBB words), row by row.
inline std::vector<std::uint32_t> read_pixels(const Canvas& c, const DeviceRect& r) {
  return pixels_in(c.pixels(), c.stride(), r);
}

// Every pixel of the canvas, 0xRRGGBB, row by row.
inline std::vector<std::uint32_t> all_pixels(const Canvas& c) {
  std::vector<std::uint32_t> px = read_pixels(c, {0, 0, c.width(), c.height()});
  for (std::uint32_t& p : px) p &= 0xFFFFFF;
  return px;
}

// How many pixels two canvases differ in, and where the first is; "" when none.
inline std::string differences(const Canvas& a, const Canvas& b) {
  if (a.width() != b.width() || a.height() != b.height()) return "other sizes";
  const std::vector<std::uint32_t> pa = all_pixels(a), pb = all_pixels(b);
  std::size_t n = 0, first = 0;
  for (std::size_t i = 0; i < pa.size(); ++i)
    if (pa[i] != pb[i] && n++ == 0) first = i;
  if (n == 0) return "";
  return std::to_string(n) + " pixels, the first at " + std::to_string(first % a.width()) + "," +
         std::to_string(first / a.width());
}

}  // namespace platform::testing
