// Where a call paints opaque, from the calls alone: what every back-end reckons with before it
// paints (Painter paints by these rectangles; the headless page, the window and the browser's
// canvas drop what a call covers).
#pragma once

#include "platform/core/draw_call.h"

namespace platform {

// A box in logical coordinates, l <= x <= r, t <= y <= b; empty when l > r.
struct LogicalBox {
  double l = 0, t = 0, r = -1, b = -1;
  bool empty() const { return l > r || t > b; }
};

// The rectangles a fill is painted with (Painter::fill): `box`, both corners included, in the
// fill colour; then a border of another colour stroked around it at the pen's width, or, for
// a border in the fill colour, `painted` wider than `box` by half the pen in whole pixels (so
// that a wipe leaves no antialiased trace of a border drawn there before). `painted` is the
// whole box the fill paints opaque.
struct FillRects {
  LogicalBox box, painted;
};
FillRects fill_rects(float x1, float y1, float x2, float y2, int border, int fill, int pen);
// The box a fill paints opaque (FillRects::painted): a device pixel wholly inside it ends up
// as the fill alone makes it, whatever was there before.
LogicalBox fill_box(const DrawCall& fill);

// The smallest scale the window's canvas paints the page at (a smaller window shows it
// shrunk, platform/window/shrunk_page.h): what the window keeps of its calls is reckoned for
// every scale from this one up.
inline constexpr double kSmallestScale = 0.5;

// How far past its logical edge a page's device pixels may reach, in logical pixels: none on
// the headless page (1:1, unshifted); on the window's, whose pixels run from round(d) to
// round(d + kLogicalWidth * s) at scale s and shift d, half a device pixel at the smallest
// scale.
inline constexpr double kHeadlessBeyond = 0;
inline constexpr double kWindowBeyond = 0.5 / kSmallestScale;

// Whether a box reaches past the page's edge on each side, the page's pixels reaching
// `beyond` past it.
struct PastEdges {
  bool left, top, right, bottom;
};
PastEdges past_edges(const LogicalBox& b, double beyond);

// Whether a call paints opaque over every pixel of a page whose pixels reach `beyond` past
// its edge (a clear, or a fill within reach whose box reaches past every edge), so that
// nothing drawn before it can show.
bool covers_page(const DrawCall& c, double beyond);

}  // namespace platform
