// Reading the headless drawing log in the shell's tests: the entries of one operation and
// the numbers in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"
#include "platform/log_query.h"

namespace shell::testing {

// The log lines of operation `op` ("line", "disc", "text", ...), in order.
inline std::vector<std::string> entries(const platform::Headless& P, std::string_view op) {
  std::vector<std::string> out;
  for (const std::string& l : P.log())
    if (platform::testing::parse_entry(l).kind == op) out.push_back(l);
  return out;
}

// The number after " key=" in a log entry.
inline float value(std::string_view entry, std::string_view key) { return platform::testing::log_value(entry, key); }

// A line entry's ends as {x1, y1, x2, y2}.
struct Segment {
  float x1, y1, x2, y2;
};
inline std::vector<Segment> lines(const platform::Headless& P) {
  std::vector<Segment> out;
  for (const platform::testing::LogEntry& e : platform::testing::log_entries(P, "line"))
    out.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  return out;
}

}  // namespace shell::testing
