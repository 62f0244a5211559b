// Reading the headless drawing log in tests: the entries of one operation, and the values
// of their keys.
#pragma once

#include <cstdlib>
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

// The number after " key=" in a log entry; -99999 when the entry has no such key.
inline float log_value(std::string_view entry, std::string_view key) {
  const std::string k = " " + std::string(key) + "=";
  const std::size_t at = entry.find(k);
  if (at == std::string_view::npos) return -99999;
  return std::strtof(std::string(entry.substr(at + k.size())).c_str(), nullptr);
}

}  // namespace platform::testing
