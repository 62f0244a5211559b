#include "fuzz/checked_surface.h"

#include <cmath>

#include "platform/headless.h"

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

std::string CheckedSurface::poll_key() {
  if (next_key_ >= keys_.size()) throw platform::Stop{platform::Stop::Why::ScriptEnded};
  return std::string(1, keys_[next_key_++]);
}

void CheckedSurface::halt(int error_number, int line) {
  error_ = "number=" + std::to_string(error_number) + " line=" + std::to_string(line);
  throw platform::Stop{platform::Stop::Why::WindowClosed};
}

}  // namespace fuzz
