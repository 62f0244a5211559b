#include "tools/replay/replay.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/command_line.h"
#include "platform/core/text.h"

namespace replay {

DecodedKeys decode_keys(std::string_view escaped, std::size_t first) {
  static constexpr const char* kEscapes = "(escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";
  DecodedKeys d;
  const auto refuse = [&](std::size_t at, std::size_t n, const std::string& what) {
    d.keys.clear();
    d.refused = platform::quoted(escaped.substr(at, n)) + " at byte " + std::to_string(at + first) + what;
    return d;
  };
  for (std::size_t i = 0; i < escaped.size();) {
    char32_t cp = 0;
    const std::size_t n = text::decode(escaped, i, cp);
    if (n == 1 && static_cast<unsigned char>(escaped[i]) >= 0x80) return refuse(i, 1, " is not UTF-8");
    if (escaped[i] != '\\') {
      d.keys.append(escaped.substr(i, n));
      i += n;
      continue;
    }
    if (i + 1 == escaped.size()) return refuse(i, 1, " has no escape after it " + std::string(kEscapes));
    switch (escaped[i + 1]) {
      case 'n': case 'r': d.keys += '\r'; break;
      case 'b': d.keys += '\b'; break;
      case 'f': d.keys += '\f'; break;
      case '\\': d.keys += '\\'; break;
      default: return refuse(i, 1 + text::char_size(escaped, i + 1), " is not an escape " + std::string(kEscapes));
    }
    i += 2;
  }
  return d;
}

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
