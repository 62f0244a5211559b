// Where a call paints opaque and may leave ink, from the calls alone: what every back-end
// reckons with before it paints (the headless page, the window and the browser's canvas drop
// what a call covers). The shapes a call is painted with are worked out in call_shapes.h, a
// fill's from fill_rects here; a call's ink is bounded from them.
#pragma once

#include "platform/core/draw_call.h"

namespace platform {

// How far a synthetic bold grows a glyph's outline, rightwards and upwards, as a share of the
// em's height (FreeType's emboldening, which Cairo applies to the Gothic face's bold).
inline constexpr double kSyntheticBoldShare = 1.0 / 24;

// A box in logical coordinates, l <= x <= r, t <= y <= b; empty when l > r.
struct LogicalBox {
  double l = 0, t = 0, r = -1, b = -1;
  bool empty() const { return l > r || t > b; }
};
// The smallest box holding both.
LogicalBox unite(const LogicalBox& a, const LogicalBox& b);

// The rectangles a fill is painted with (call_shapes.h): `box`, both corners included, in the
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

// Where painting a call may leave ink, at every scale s and shift d the page is shown at:
// only on device pixels that meet `box` scaled and shifted (x * s + d), widened by `reach`
// device pixels on every side (Cairo's curves, a glyph's place on whole pixels and the
// fonts' hinting stray that far). An empty box: the call paints nothing.
struct Ink {
  LogicalBox box;
  double reach = 0;
};
// Ink that may be anywhere: a call nothing hides but a wipe of the whole page.
inline constexpr Ink kAnywhere{.box = {-1e30, -1e30, 1e30, 1e30}, .reach = 0};
// How far beyond its box a shape's painting may reach, in device pixels: Cairo flattens
// curves to within a tenth of a pixel and holds coordinates in 1/256 of one.
inline constexpr double kShapeReach = 0.5;
// The same for text, whose glyphs' outlines are taken unhinted: a glyph is placed at whole
// device pixels (half a pixel off at most), and the fonts' light hinting moves an outline's
// edge up or down by up to two pixels at any size (it fits the x-height to the pixel grid,
// scaling the glyph, and snaps edges to the rows of the blue zones).
inline constexpr double kTextReach = 2.5;

// The ink of a call that is not a text, from its shapes (call_shapes.h): a stroke reaches half
// the pen to each side of its path (butt ends, round joins, a box's square corners), a
// rectangle and a disc fill what they cover. A text's is kAnywhere here: ink_of (painter.h)
// has the glyphs' own, text_ink_bound one that holds them.
Ink shape_ink(const DrawCall& call);

// How far a bold text's glyphs may grow past their outlines, in logical pixels, on every
// side: the desktop's synthetic bold grows the Gothic face's by a 24th of the em's height,
// which the outlines' extents follow only in part, and a 12th when the glyphs are stretched.
double bold_growth(const DrawCall& text);

// A box that holds a text's ink without its fonts (the browser's back-end has none): each
// shown character's cell widened to the extents every glyph of its face keeps within
// (glyph_bounds, fonts.h), grown twice as bold_growth says (once for the synthetic bold's own
// growth), with kTextReach.
Ink text_ink_bound(const DrawCall& text);

// Whether a box reaches past the page's edge on each side, the page's pixels reaching
// `beyond` past it.
struct PastEdges {
  bool left, top, right, bottom;
};
PastEdges past_edges(const LogicalBox& b, double beyond) noexcept;

// Whether a call paints opaque over every pixel of a page whose pixels reach `beyond` past
// its edge (a clear, or a fill within reach whose box reaches past every edge), so that
// nothing drawn before it can show.
bool covers_page(const DrawCall& c, double beyond);

}  // namespace platform
