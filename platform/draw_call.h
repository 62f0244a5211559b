// One drawing call with the pen and font state it was made with: what the window keeps to
// paint its page anew at another size, and what the headless page keeps until its pixels
// are first asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

struct DrawCall {
  enum class Op { Clear, Line, Box, Fill, Disc, Poly, Polygon, Text } op = Op::Clear;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Disc: x1, y1 centre, x2 radius; Text: x1, y1, x2 = h, y2 = v
  int colour = 0;                        // Fill: the border
  int fill = 0;
  int pen = 1;
  LineStyle style = LineStyle::Solid;
  Face face = Face::Gothic;
  float size = 16;
  bool bold = false, italic = false;
  std::vector<Point> pts = {};
  std::string text = {};
};

}  // namespace platform
