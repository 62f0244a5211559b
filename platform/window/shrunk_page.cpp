#include "platform/window/shrunk_page.h"

#include <algorithm>
#include <cmath>

#include "platform/core/painter.h"

namespace platform {

CanvasSize canvas_size(int width, int height) {
  const int smallest_w = static_cast<int>(std::ceil(kLogicalWidth * kSmallestScale));
  const int smallest_h = static_cast<int>(std::ceil(kLogicalHeight * kSmallestScale));
  if (std::min(static_cast<double>(width) / kLogicalWidth, static_cast<double>(height) / kLogicalHeight) >= kSmallestScale)
    return {width, height, false};
  return {smallest_w, smallest_h, true};
}

ShrunkPage::ShrunkPage(int width, int height, unsigned char* pixels, int stride)
    : surface_(pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)
                      : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      width_(width),
      height_(height) {
  failure_ = cairo_failure(cairo_surface_status(surface_));
  if (!failure_.empty()) return;
  cairo_t* cr = cairo_create(surface_);
  set_source_colour(cr, kPageColour);
  cairo_paint(cr);
  failure_ = cairo_failure(cairo_status(cr));
  cairo_destroy(cr);
}

ShrunkPage::~ShrunkPage() { cairo_surface_destroy(surface_); }

ScreenImage ShrunkPage::image() const {
  cairo_surface_flush(surface_);
  return {cairo_image_surface_get_data(surface_), width_, height_, cairo_image_surface_get_stride(surface_)};
}

std::vector<DeviceRect> ShrunkPage::show(const Canvas& canvas, const std::vector<DeviceRect>& damage, bool whole) {
  const double f = std::min(static_cast<double>(width_) / canvas.width(), static_cast<double>(height_) / canvas.height());
  const double ox = (width_ - canvas.width() * f) / 2, oy = (height_ - canvas.height() * f) / 2;
  // The window's pixels the canvas's image is shown on; the page colour around them.
  const DeviceRect bounds = meet({static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)),
                                  static_cast<int>(std::ceil(ox + canvas.width() * f)),
                                  static_cast<int>(std::ceil(oy + canvas.height() * f))},
                                 {0, 0, width_, height_});
  // The tiles to paint: those meeting the window's pixels a rectangle of the canvas's
  // reaches, widened by what the filter samples around each (two of the canvas's pixels).
  const int columns = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
  std::vector<bool> marked(static_cast<std::size_t>(columns) * rows, whole);
  if (!whole) {
    for (const DeviceRect& d : damage) {
      const DeviceRect r = meet({static_cast<int>(std::floor((d.x0 - 2) * f + ox)), static_cast<int>(std::floor((d.y0 - 2) * f + oy)),
                                 static_cast<int>(std::ceil((d.x1 + 2) * f + ox)), static_cast<int>(std::ceil((d.y1 + 2) * f + oy))},
                                bounds);
      if (r.empty()) continue;
      for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
        for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) marked[static_cast<std::size_t>(ty) * columns + tx] = true;
    }
  }
  std::vector<DeviceRect> tiles;
  for (int ty = 0; ty < rows; ++ty)
    for (int tx = 0; tx < columns; ++tx) {
      const DeviceRect tile = meet({tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile}, bounds);
      if (marked[static_cast<std::size_t>(ty) * columns + tx] && !tile.empty()) tiles.push_back(tile);
    }
  if (tiles.empty() || !failure_.empty()) return {};
  cairo_surface_t* from = cairo_image_surface_create_for_data(const_cast<unsigned char*>(canvas.pixels()), CAIRO_FORMAT_RGB24,
                                                              canvas.width(), canvas.height(), canvas.stride());
  cairo_t* cr = cairo_create(surface_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Each tile painted through a clip of its own, whether for damage or in a whole show:
  // Cairo reckons the transform it samples the image with about the middle of the area it
  // paints, so a pixel painted through another area may come out a level or two off.
  for (const DeviceRect& t : tiles) {
    cairo_save(cr);
    cairo_rectangle(cr, t.x0, t.y0, t.x1 - t.x0, t.y1 - t.y0);
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, f, f);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  failure_ = cairo_failure(cairo_status(cr));
  cairo_destroy(cr);
  cairo_surface_destroy(from);
  if (!failure_.empty()) return {};
  if (whole) return {{0, 0, width_, height_}};
  // Tiles side by side in a row are sent as one rectangle.
  std::vector<DeviceRect> out;
  for (const DeviceRect& t : tiles) {
    if (!out.empty() && out.back().y0 == t.y0 && out.back().x1 == t.x0) {
      out.back().x1 = t.x1;
    } else {
      out.push_back(t);
    }
  }
  return out;
}

}  // namespace platform
