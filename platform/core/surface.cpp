/*
 * Judges a drawing call from its record alone, without changing it: whether its numbers are
 * finite, and whether it lies within reach, a test the page-colour check builds on. It also maps
 * font names to faces.
 */
#include "platform/core/surface.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform {

namespace {

bool finite(std::initializer_list<float> numbers) {
  return std::all_of(numbers.begin(), numbers.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

bool paintable(const DrawCall& c) {
  switch (c.op) {
    case DrawCall::Op::Clear: return true;
    case DrawCall::Op::Line:
    case DrawCall::Op::Box:
    case DrawCall::Op::Fill: return finite({c.x1, c.y1, c.x2, c.y2});
    // Here x2 is the radius; y2 is unused and not tested.
    case DrawCall::Op::Disc: return finite({c.x1, c.y1, c.x2});
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon:
      return std::all_of(c.pts.begin(), c.pts.end(), [](const Point& p) { return finite({p.x, p.y}); });
    case DrawCall::Op::Text: return finite({c.x1, c.y1, c.x2, c.y2, c.size});
  }
  return false;
}

bool within_reach(const DrawCall& c) {
  const float pen = static_cast<float>(c.pen);
  // Written as a negated <= so that NaN, which fails every comparison, is rejected. With pen 3,
  // 262141 passes and 262142 does not.
  for (const float v : {c.x1, c.y1, c.x2, c.y2})
    if (!(std::fabs(v) + pen <= kPaintReach)) return false;
  return true;
}

bool page_colour_fill(const DrawCall& c) {
  return c.op == DrawCall::Op::Fill && c.colour == kPageColour && c.fill == kPageColour && within_reach(c);
}

void Surface::set_font_name(std::string_view name) {
  face_ = name == "Times New Roman" ? Face::Serif : Face::Gothic;
}

}  // namespace platform
