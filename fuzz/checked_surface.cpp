#include "fuzz/checked_surface.h"

#include <cmath>

#include "platform/painter.h"


namespace fuzz {

void CheckedSurface::check(const char* op, std::initializer_list<float> numbers) {
  // Measuring paints nothing: what it computes reaches the page, and is checked, when drawn.
  if (!bad_call_.empty() || measuring()) return;
  bool finite = true;
  for (float v : numbers) finite = finite && std::isfinite(v);
  if (finite) return;
  bad_call_ = op;
  const char* sep = " ";
  for (float v : numbers) {
    bad_call_ += sep + platform::format_number(v);
    sep = ",";
  }
}

void CheckedSurface::check(const char* op, std::span<const platform::Point> pts) {
  for (const platform::Point& p : pts) check(op, {p.x, p.y});
}

platform::Headless* CheckedSurface::page() {
  if (!page_ || measuring()) return nullptr;
  page_->set_pen_width(pen_width());
  page_->set_face(face());
  page_->set_font_size(font_size());
  page_->set_bold(bold());
  page_->set_italic(italic());
  return page_;
}

void CheckedSurface::line(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) {
  check("line", {x1, y1, x2, y2});
  if (auto* p = page()) p->line(x1, y1, x2, y2, colour, style);
}

void CheckedSurface::box(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) {
  check("box", {x1, y1, x2, y2});
  if (auto* p = page()) p->box(x1, y1, x2, y2, colour, style);
}

void CheckedSurface::fill(float x1, float y1, float x2, float y2, int border, int fill) {
  check("fill", {x1, y1, x2, y2});
  if (auto* p = page()) p->fill(x1, y1, x2, y2, border, fill);
}

void CheckedSurface::disc(float x, float y, float r, int colour) {
  check("disc", {x, y, r});
  if (auto* p = page()) p->disc(x, y, r, colour);
}

void CheckedSurface::poly(std::span<const platform::Point> pts, int colour) {
  check("poly", pts);
  if (auto* p = page()) p->poly(pts, colour);
}

void CheckedSurface::polygon(std::span<const platform::Point> pts, int colour, int fill) {
  check("polygon", pts);
  if (auto* p = page()) p->polygon(pts, colour, fill);
}

void CheckedSurface::text(float x, float y, float h, float v, int colour, std::string_view s) {
  check("text", {x, y, h, v, font_size()});
  if (auto* p = page()) p->text(x, y, h, v, colour, s);
}

std::string CheckedSurface::poll_key() {
  if (next_key_ >= keys_.size()) throw platform::Stop{platform::Stop::Why::ScriptEnded};
  return std::string(1, keys_[next_key_++]);
}

void CheckedSurface::halt(int error_number, int line) {
  error_ = "number=" + std::to_string(error_number) + " line=" + std::to_string(line);
  throw platform::Stop{platform::Stop::Why::WindowClosed};
}

std::string check_page_draws(platform::Headless& page) {
  page.set_pen_width(1);
  for (int colour : {3, 15}) {
    page.fill(0, 0, 0, 0, colour, colour);
    if (page.pixel(0, 0) != platform::palette_rgb(colour)) return "the page took no more drawing";
  }
  page.clear_log();
  return {};
}

}  // namespace fuzz
