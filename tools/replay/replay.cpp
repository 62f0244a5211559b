/*
 * Plays a program on a headless surface until it returns or is stopped and turns how it ended into
 * one line of text, with helpers that read a seed and build a clock text adding up to it.
 */
#include "tools/replay/replay.h"

#include <algorithm>
#include <cstdio>


namespace replay {

std::optional<int> parse_seed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    if (n > kLastSeed) return std::nullopt;  // also keeps a long run of digits from overflowing
  }
  return n;
}

std::string clock_for_seed(int seed) {
  seed = std::clamp(seed, 0, kLastSeed);
  // Hours are filled first, then minutes, and seconds take the rest: 100 gives 23, 59 and 18, so
  // "23:59:18".
  int h = std::min(seed, 23);
  int m = std::min(seed - h, 59);
  int s = seed - h - m;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  return buf;
}

Outcome run(const std::function<void(platform::Surface&)>& program, platform::Headless& surface) {
  Outcome o;
  try {
    program(surface);
    o.state = State::Exit;
  } catch (const platform::Stop&) {
    o.state = State::Waiting;
  }
  // Checked last, since a halt overrides either state set above.
  if (surface.halted()) {
    o.state = State::Error;
    o.number = surface.error_number();
    o.line = surface.error_line();
  }
  return o;
}

std::string describe(const Outcome& o) {
  switch (o.state) {
    case State::Waiting: return "state=waiting";
    case State::Exit: return "state=exit";
    case State::Error: return "state=error number=" + std::to_string(o.number) + " line=" + std::to_string(o.line);
  }
  return {};
}

}  // namespace replay
