// Reading the headless drawing log in tests: the entries of one operation, and the values
// of their keys.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"

namespace platform::testing {

// The log entries of operation `op` ("line", "disc", "text", ...), in order.
inline std::vector<std::string> log_entries(const Headless& P, std::string_view op) {
  std::vector<std::string> out;
  for (const std::string& e : P.log())
    if (e.size() > op.size() && e.compare(0, op.size(), op) == 0 && e[op.size()] == ' ') out.push_back(e);
  return out;
}

// The number after " key=" in a log entry; -99999 when the entry has no such key. The key
// must be a whole field name: "x" does not match " xx=".
inline float log_value(std::string_view entry, std::string_view key) {
  for (std::size_t at = entry.find(key); at != std::string_view::npos; at = entry.find(key, at + 1)) {
    const std::size_t eq = at + key.size();
    if (at == 0 || entry[at - 1] != ' ' || eq >= entry.size() || entry[eq] != '=') continue;
    float v = 0;
    std::from_chars(entry.data() + eq + 1, entry.data() + entry.size(), v);
    return v;
  }
  return -99999;
}

}  // namespace platform::testing
