// Reading the headless drawing log in the shell's tests: the entries of one operation and
// the numbers in them.
#pragma once

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"
#include "platform/log_query.h"

namespace shell::testing {

// The log entries of operation `op` ("line", "disc", "text", ...), in order.
inline std::vector<std::string> entries(const platform::Headless& P, std::string_view op) {
  return platform::testing::log_entries(P, op);
}

// The number after " key=" in a log entry.
inline float value(std::string_view entry, std::string_view key) { return platform::testing::log_value(entry, key); }

// A line entry's ends as {x1, y1, x2, y2}.
struct Segment {
  float x1, y1, x2, y2;
};
inline std::vector<Segment> lines(const platform::Headless& P) {
  std::vector<Segment> out;
  for (const std::string& e : entries(P, "line")) {
    out.push_back({value(e, "x1"), value(e, "y1"), value(e, "x2"), value(e, "y2")});
  }
  return out;
}

// Two log entries alike: the same words, every number within `tol` of the other's (the same
// drawing placed from positions that differ only in the last float bits).
inline bool same_entry(const std::string& a, const std::string& b, float tol = 1e-3f) {
  if (a == b) return true;
  std::istringstream sa(a), sb(b);
  std::string ta, tb;
  while (true) {
    const bool ga = static_cast<bool>(sa >> ta), gb = static_cast<bool>(sb >> tb);
    if (ga != gb) return false;
    if (!ga) return true;
    if (ta == tb) continue;
    const std::size_t ea = ta.find('='), eb = tb.find('=');
    if (ea == std::string::npos || ta.substr(0, ea) != tb.substr(0, eb)) return false;
    // A number, or a list of them ("pts=1,2;3.25,4").
    std::string va = ta.substr(ea + 1), vb = tb.substr(eb + 1);
    for (std::string* v : {&va, &vb}) {
      for (char& ch : *v) {
        if (ch == ',' || ch == ';') ch = ' ';
      }
    }
    std::istringstream na(va), nb(vb);
    float x = 0, y = 0;
    int count = 0;
    while (na >> x) {
      if (!(nb >> y) || std::fabs(x - y) > tol) return false;
      ++count;
    }
    if (count == 0 || !na.eof() || (nb >> y)) return false;
  }
}

// Two drawing logs alike entry by entry (same_entry).
inline bool same_drawing(const std::vector<std::string>& a, const std::vector<std::string>& b,
                         float tol = 1e-3f) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_entry(a[i], b[i], tol)) return false;
  }
  return true;
}

}  // namespace shell::testing
