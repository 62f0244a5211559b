// The headless page's picture: its calls kept and painted with Cairo (headless.h).
#include <cstring>
#include <stdexcept>

#include "platform/core/painter.h"
#include "platform/headless/headless.h"

namespace platform {

void Headless::PainterRelease::operator()(Painter* p) const { delete p; }

Headless::~Headless() = default;

// Painting is put off: calls pile up here until painted() is asked for or their bytes reach
// kKeptBytes, which bounds what a long run holds.
void Headless::keep_for_picture(const DrawCall& call) {
  if (covers_page(call, kHeadlessBeyond)) {  // nothing before it can show
    unpainted_.clear();
    unpainted_bytes_ = 0;
  }
  unpainted_.emplace_back(call);
  unpainted_bytes_ += sizeof(KeptCall) + call.pts.size() * sizeof(Point) + call.text.size();
  if (unpainted_bytes_ >= kKeptBytes) (void)painted();
}

Painter& Headless::painted() const {
  if (!keep_.picture) throw std::logic_error("Headless: the picture of a run that keeps none was asked for");
  if (!painter_) painter_.reset(new Painter(kLogicalWidth, kLogicalHeight, 1.0));
  // Kept calls are painted in drawing order onto a painter that lasts between reads, so a later
  // read adds only the new ones; without the clear below they would be painted again.
  for (const KeptCall& c : unpainted_) paint_call(*painter_, c.call());
  unpainted_.clear();
  unpainted_bytes_ = 0;
  return *painter_;
}

std::uint32_t Headless::pixel(int x, int y) const {
  const Painter& p = painted();
  if (const std::string why = p.failure(); !why.empty()) throw std::runtime_error("the page could not be painted: " + why);
  cairo_surface_t* s = p.surface();
  cairo_surface_flush(s);
  // Outside the page reads as 0, the same value as a black pixel.
  if (x < 0 || y < 0 || x >= kLogicalWidth || y >= kLogicalHeight) return 0;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::uint32_t v;
  // Rows lie stride bytes apart, which can be more than width * 4: pixel (2, 3) starts at 3 *
  // stride + 8. The mask keeps the low 24 bits, the colour alone.
  std::memcpy(&v, data + y * stride + x * 4, 4);
  return v & 0xFFFFFF;
}

std::string Headless::png(std::string& why) const {
  const Painter& p = painted();
  why = p.failure();  // a page not painted whole is no picture
  if (!why.empty()) {
    why = "the page could not be painted: " + why;
    return {};
  }
  cairo_surface_flush(p.surface());
  return png_bytes(p.surface(), why);
}

}  // namespace platform
