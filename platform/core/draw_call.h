// One drawing call with the pen and font state it was made with: what every back-end takes
// from the surface (see Surface::draw), what the drawing log writes one line of, what the
// window keeps to paint its page anew at another size, and what the headless page keeps
// until its pixels are first asked for.
//
// The points and the text are views into the caller's data, valid only during the call: a
// back-end that keeps a call keeps a KeptCall, which owns copies of them.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Face { Gothic, Serif };
enum class LineStyle { Solid, Dash };

struct Point {
  float x = 0;
  float y = 0;
};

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
  std::span<const Point> pts = {};
  std::string_view text = {};
};

// The operation's name as the drawing log writes it ("line", "polygon", ...).
const char* op_name(DrawCall::Op op);

// Whether two calls paint exactly the same: every field, and the points and text they view.
inline bool same_call(const DrawCall& a, const DrawCall& b) noexcept {
  return a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
         a.fill == b.fill && a.pen == b.pen && a.style == b.style && a.face == b.face && a.size == b.size &&
         a.bold == b.bold && a.italic == b.italic && a.text == b.text &&
         std::equal(a.pts.begin(), a.pts.end(), b.pts.begin(), b.pts.end(),
                    [](const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; });
}

// Whether two calls paint the same shape, whatever its colours: the same call but for the
// colour and the fill, a fill's border being of the fill's colour in both or in neither
// (which changes its shape, see fill_rects in call_geometry.h). The later one paints opaque over
// every point the earlier one painted.
inline bool same_shape(const DrawCall& a, const DrawCall& b) noexcept {
  DrawCall recoloured = b;
  recoloured.colour = a.colour;
  recoloured.fill = a.fill;
  return same_call(a, recoloured) && (a.op != DrawCall::Op::Fill || (a.colour == a.fill) == (b.colour == b.fill));
}

// A call kept past the drawing call that made it: its points and text copied.
class KeptCall {
 public:
  explicit KeptCall(const DrawCall& c) : call_(c), pts_(c.pts.begin(), c.pts.end()), text_(c.text) {}
  // Whether the call may have the same shape as `c` (same_shape): the same operation at the
  // same corners, asked before the whole call is made again for the full comparison.
  bool may_share_shape(const DrawCall& c) const {
    return call_.op == c.op && call_.x1 == c.x1 && call_.y1 == c.y1 && call_.x2 == c.x2 && call_.y2 == c.y2;
  }
  // The call, its views into this copy (valid while it lives unchanged).
  DrawCall call() const {
    DrawCall c = call_;
    c.pts = pts_;
    c.text = text_;
    return c;
  }

 private:
  DrawCall call_;
  std::vector<Point> pts_;
  std::string text_;
};

}  // namespace platform
