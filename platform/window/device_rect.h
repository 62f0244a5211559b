// A rectangle of device pixels of the window's image, and what the window pipeline asks of
// rectangles: containment, union and intersection.
#pragma once

#include <algorithm>
#include <array>

namespace platform {

// x0 <= x < x1, y0 <= y < y1.
struct DeviceRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool operator==(const DeviceRect&) const = default;
};

// Whether `in` lies wholly within `out`.
inline bool inside(const DeviceRect& in, const DeviceRect& out) {
  return in.x0 >= out.x0 && in.y0 >= out.y0 && in.x1 <= out.x1 && in.y1 <= out.y1;
}

// The smallest rectangle holding both (an empty one adds nothing).
inline DeviceRect unite(const DeviceRect& a, const DeviceRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What both cover; the empty rectangle when nothing.
inline DeviceRect meet(const DeviceRect& a, const DeviceRect& b) {
  DeviceRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  return r.empty() ? DeviceRect{} : r;
}

// What lies in `out` but not in `in` (a rectangle within it, maybe empty), as four strips:
// the rows above and below `in`, then the columns left and right of it.
inline std::array<DeviceRect, 4> strips_around(const DeviceRect& out, const DeviceRect& in) {
  return {{{out.x0, out.y0, out.x1, in.y0}, {out.x0, in.y1, out.x1, out.y1}, {out.x0, in.y0, in.x0, in.y1},
           {in.x1, in.y0, out.x1, in.y1}}};
}

}  // namespace platform
