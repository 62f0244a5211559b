#include "platform/headless/headless.h"

namespace platform {

Headless::Headless(std::string keys, std::string clock, HeadlessKeeps keep)
    : keys_(std::move(keys)), clock_(std::move(clock)), keep_(keep) {}

void Headless::draw(const DrawCall& call) {
  if (keep_.log) log_.push_back(log_line(call));
  if (keep_.picture) keep_for_picture(call);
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

}  // namespace platform
