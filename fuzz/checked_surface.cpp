#include "fuzz/checked_surface.h"

#include <cmath>

namespace fuzz {

void CheckedSurface::check(const char* op, std::initializer_list<float> numbers) {
  // Measuring paints nothing: what it computes reaches the page, and is checked, when drawn.
  if (!bad_call_.empty() || measuring()) return;
  bool finite = true;
  for (float v : numbers) finite = finite && std::isfinite(v);
  if (finite) return;
  bad_call_ = op;
  const char* sep = " ";
  for (float v : numbers) {
    bad_call_ += sep + platform::format_number(v);
    sep = ",";
  }
}

void CheckedSurface::line(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) {
  check("line", {x1, y1, x2, y2});
  Headless::line(x1, y1, x2, y2, colour, style);
}

void CheckedSurface::box(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) {
  check("box", {x1, y1, x2, y2});
  Headless::box(x1, y1, x2, y2, colour, style);
}

void CheckedSurface::fill(float x1, float y1, float x2, float y2, int border, int fill) {
  check("fill", {x1, y1, x2, y2});
  Headless::fill(x1, y1, x2, y2, border, fill);
}

void CheckedSurface::disc(float x, float y, float r, int colour) {
  check("disc", {x, y, r});
  Headless::disc(x, y, r, colour);
}

void CheckedSurface::poly(std::span<const platform::Point> pts, int colour) {
  for (const platform::Point& p : pts) check("poly", {p.x, p.y});
  Headless::poly(pts, colour);
}

void CheckedSurface::polygon(std::span<const platform::Point> pts, int colour, int fill) {
  for (const platform::Point& p : pts) check("polygon", {p.x, p.y});
  Headless::polygon(pts, colour, fill);
}

void CheckedSurface::text(float x, float y, float h, float v, int colour, std::string_view s) {
  check("text", {x, y, h, v, font_size()});
  Headless::text(x, y, h, v, colour, s);
}

}  // namespace fuzz
