// Paints the drawing calls with Cairo onto an image of the page, at any scale, as the shapes
// call_shapes.h works them out. Both back-ends draw through it: the headless one at 1:1, the
// window at its real resolution.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/core/call_geometry.h"
#include "platform/core/call_shapes.h"
#include "platform/core/draw_call.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace platform {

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

  // Paints one shape of a call.
  void paint(const Shape& shape);

  // Limits what is painted until unclip() to the device pixels x0 <= x < x1, y0 <= y < y1.
  // Only a call made of rectangles (a clear, a fill, a box) comes out inside exactly as
  // without the clip: Cairo cuts the outline of a slanted stroke, a curve or a polygon at the
  // clip, and samples the rows those cuts run through otherwise, so their pixels may differ
  // anywhere; and it leaves out a glyph by extents it reckons short of a synthetic bold.
  void clip(int x0, int y0, int x1, int y1);
  void unclip();

  // Why what was asked could not all be painted: empty when everything was (a text whose face
  // could not be had, or Cairo's status of the context or the image). Read after painting,
  // before the image is encoded or shown. Cairo out of memory ends the process instead
  // (platform/core/out_of_memory.h).
  std::string failure() const;

  // The whole image, margins included (the calls are drawn on its page area, an image of
  // those pixels sharing its memory).
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void set_colour(int index);
  void stroke(int colour, double pen, bool dashed);
  void text(int colour, const TextShape& text);
  cairo_surface_t* surface_;  // the whole image
  cairo_surface_t* page_;     // its page area, what is drawn on (see PageArea)
  cairo_t* cr_;
  int width_, height_;
  int origin_x_ = 0, origin_y_ = 0;  // where the page area begins on the whole image
  std::string failure_;  // a failure Cairo's status does not hold
};

// Sets `cr`'s source to palette colour `index`.
void set_source_colour(cairo_t* cr, int index);

// Ends the process as out of memory when `status` says Cairo ran out; otherwise its reason,
// empty for success.
std::string cairo_failure(cairo_status_t status);

// The image as a PNG file's bytes; empty when Cairo cannot encode it, with why in `why`
// (out of memory ends the process: platform/core/out_of_memory.h).
std::string png_bytes(cairo_surface_t* image, std::string& why);

// Paints one call as it is, onto any painter: its shapes, none for a call that is not
// paintable().
void paint_call(Painter& painter, const DrawCall& call);

// Where painting a call may leave ink (Ink, call_geometry.h): a text's box is its glyphs'
// unhinted outlines, from the fonts at its size (synthetic bold included); any other call's is
// shape_ink's.
Ink ink_of(const DrawCall& call);

}  // namespace platform
