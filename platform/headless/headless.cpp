#include "platform/headless/headless.h"

#include <cstring>
#include <stdexcept>

#include "platform/core/painter.h"

namespace platform {

Headless::Headless(std::string keys, std::string clock, HeadlessKeeps keep)
    : keys_(std::move(keys)), clock_(std::move(clock)), keep_(keep) {}

Headless::~Headless() = default;

void Headless::draw(const DrawCall& call) {
  if (keep_.log) log_.push_back(log_line(call));
  if (!keep_.picture) return;
  if (covers_page(call, kHeadlessBeyond)) {  // nothing before it can show
    unpainted_.clear();
    unpainted_bytes_ = 0;
  }
  unpainted_.emplace_back(call);
  unpainted_bytes_ += sizeof(KeptCall) + call.pts.size() * sizeof(Point) + call.text.size();
  if (unpainted_bytes_ >= kKeptBytes) (void)painted();
}

std::string Headless::poll_key() {
  std::string k = keys_.next();
  if (keep_.log) log_.push_back(key_line(k));
  return k;
}

void Headless::halt(int error_number, int line) {
  halted_ = true;
  error_number_ = error_number;
  error_line_ = line;
  throw Stop{Stop::Why::WindowClosed};
}

std::string Headless::log_text() const {
  std::string out;
  std::size_t size = 0;
  for (const auto& l : log_) size += l.size() + 1;
  out.reserve(size);
  for (const auto& l : log_) out.append(l).push_back('\n');
  return out;
}

Painter& Headless::painted() const {
  if (!keep_.picture) throw std::logic_error("Headless: the picture of a run that keeps none was asked for");
  if (!painter_) painter_ = std::make_unique<Painter>(kLogicalWidth, kLogicalHeight, 1.0);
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
  if (x < 0 || y < 0 || x >= kLogicalWidth || y >= kLogicalHeight) return 0;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::uint32_t v;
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
