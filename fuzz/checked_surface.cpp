/*
 * Checks the numbers of each drawing call before passing it on to the page, if one is set. The
 * first bad call and the error screen are kept as text to be read after the run. As the page
 * outlives a run, a separate probe tells whether it still draws.
 */
#include "fuzz/checked_surface.h"

#include <cmath>

#include "platform/core/painter.h"


namespace fuzz {

void CheckedSurface::check(platform::DrawCall::Op op, std::initializer_list<float> numbers) {
  // Only the first bad call is kept; later ones often just follow from it.
  if (!bad_call_.empty()) return;
  bool finite = true;
  for (float v : numbers) finite = finite && std::isfinite(v);
  if (finite) return;
  bad_call_ = platform::op_name(op);
  const char* sep = " ";
  for (float v : numbers) {
    bad_call_ += sep + platform::format_number(v);
    sep = ",";
  }
}

// Measuring draws nothing: what it computes reaches the page, and is checked, when drawn.
void CheckedSurface::draw(const platform::DrawCall& c) {
  using Op = platform::DrawCall::Op;
  switch (c.op) {
    case Op::Clear: return;
    case Op::Line:
    case Op::Box:
    case Op::Fill: check(c.op, {c.x1, c.y1, c.x2, c.y2}); break;
    case Op::Disc: check(c.op, {c.x1, c.y1, c.x2}); break;
    case Op::Poly:
    case Op::Polygon:
      for (const platform::Point& p : c.pts) check(c.op, {p.x, p.y});
      break;
    case Op::Text: check(c.op, {c.x1, c.y1, c.x2, c.y2, c.size}); break;
  }
  if (page_) page_->draw(c);
}

void CheckedSurface::halt(int error_number, int line) {
  error_ = "number=" + std::to_string(error_number) + " line=" + std::to_string(line);
  // Ends the program here; run_checked catches the Stop.
  throw platform::Stop{platform::Stop::Why::WindowClosed};
}

std::string check_page_draws(platform::Headless& page) {
  page.set_pen_width(1);
  // Two colours, since a stuck pixel could already hold one of them.
  for (int colour : {3, 15}) {
    page.fill(0, 0, 0, 0, colour, colour);
    if (page.pixel(0, 0) != platform::palette_rgb(colour)) return "the page took no more drawing";
  }
  // Keeps the probe's own fills from piling up in the log.
  page.clear_log();
  return {};
}

}  // namespace fuzz
