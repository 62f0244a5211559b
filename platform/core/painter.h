// Paints the drawing operations with Cairo onto an image of the page, at any scale. Both
// back-ends draw through it: the headless one at 1:1, the window at its real resolution.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/draw_call.h"
#include "platform/core/surface.h"

namespace platform {

// The page's palette, 0xRRGGBB for the indices 0..15 (out-of-range indices wrap).
std::uint32_t palette_rgb(int index);

// The page's area on an image showing it at `scale` shifted by (dx, dy): whole device
// pixels, x0 <= x < x1, y0 <= y < y1. Nothing is painted outside it.
struct PageArea {
  int x0, y0, x1, y1;
};
PageArea page_area(double scale, double dx, double dy);

class Painter {
 public:
  // An image of `width` x `height` device pixels showing the logical page scaled by `scale`
  // and shifted by (dx, dy) device pixels. It paints into `pixels` (32-bit words 0x00RRGGBB,
  // rows `stride` bytes apart, owned by the caller and outliving the painter) when given,
  // else into an image of its own.
  Painter(int width, int height, double scale, double dx = 0, double dy = 0, unsigned char* pixels = nullptr,
          int stride = 0);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void clear();
  void line(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style);
  void box(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style);
  void fill(float x1, float y1, float x2, float y2, int border, int fill, int pen);
  void disc(float x, float y, float r, int colour, int pen);
  void poly(std::span<const Point> pts, int colour, int pen, bool closed, int fill);
  void text(float x, float y, float h, float v, int colour, Face face, float size, bool bold,
            bool italic, std::string_view s);

  // Limits what is painted until unclip() to the device pixels x0 <= x < x1, y0 <= y < y1
  // (whole pixels: what is painted inside comes out exactly as without the clip).
  void clip(int x0, int y0, int x1, int y1);
  void unclip();

  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void set_colour(int index);
  void stroke(int colour, int pen, LineStyle style);
  cairo_surface_t* surface_;
  cairo_t* cr_;
  int width_, height_;
};

// Paints one call as it is, onto any painter; a call that is not paintable() paints nothing.
void paint_call(Painter& painter, const DrawCall& call);

// A box in logical coordinates, l <= x <= r, t <= y <= b; empty when l > r.
struct LogicalBox {
  double l = 0, t = 0, r = -1, b = -1;
  bool empty() const { return l > r || t > b; }
};

// Where painting a call may leave ink, at every scale s and shift d the page is shown at:
// only on device pixels that meet `box` scaled and shifted (x * s + d), widened by `reach`
// device pixels on every side (Cairo's curves and hinting stray that far). An empty box:
// the call paints nothing.
struct Ink {
  LogicalBox box;
  double reach = 0;
};
Ink ink_of(const DrawCall& call);

// The box a fill paints in its fill colour, both corners included, and for a border in the
// fill colour wider by half the pen in whole pixels (see Painter::fill). A device pixel
// wholly inside it ends up that colour, whatever was there before (and the border of
// another colour is painted over that colour alone).
LogicalBox fill_box(const DrawCall& fill);

}  // namespace platform
