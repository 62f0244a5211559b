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
  cairo_set_source_rgb(cr, 1, 1, 1);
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
  // The window's pixels a rectangle of the canvas's reaches, widened by what the filter
  // samples around each (two of the canvas's pixels).
  auto shown = [&](const DeviceRect& d) {
    const DeviceRect r{static_cast<int>(std::floor((d.x0 - 2) * f + ox)), static_cast<int>(std::floor((d.y0 - 2) * f + oy)),
                       static_cast<int>(std::ceil((d.x1 + 2) * f + ox)), static_cast<int>(std::ceil((d.y1 + 2) * f + oy))};
    return meet(r, {static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)),
                    static_cast<int>(std::ceil(ox + canvas.width() * f)), static_cast<int>(std::ceil(oy + canvas.height() * f))});
  };
  std::vector<DeviceRect> out;
  if (whole) {
    out.push_back(shown({0, 0, canvas.width(), canvas.height()}));
  } else {
    for (const DeviceRect& d : damage) out.push_back(shown(d));
  }
  std::erase_if(out, [](const DeviceRect& r) { return r.empty(); });
  if (out.empty() || !failure_.empty()) return {};
  cairo_surface_t* from = cairo_image_surface_create_for_data(const_cast<unsigned char*>(canvas.pixels()), CAIRO_FORMAT_RGB24,
                                                              canvas.width(), canvas.height(), canvas.stride());
  cairo_t* cr = cairo_create(surface_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (const DeviceRect& r : out) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  cairo_clip(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, f, f);
  cairo_set_source_surface(cr, from, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  failure_ = cairo_failure(cairo_status(cr));
  cairo_destroy(cr);
  cairo_surface_destroy(from);
  if (!failure_.empty()) return {};
  if (whole) return {{0, 0, width_, height_}};
  return out;
}

}  // namespace platform
