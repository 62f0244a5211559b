// Reading a headless run's drawing log in tests (every folder's): the log's lines parsed
// (log_entry.h), picked by kind, and checked for numbers that are not finite.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/log_entry.h"

namespace platform::testing {

using platform::LogEntry;
using platform::parse_entry;
using platform::same_drawing;
using platform::same_entry;

// The whole log parsed, in order.
inline std::vector<LogEntry> parsed_log(const Headless& P) {
  std::vector<LogEntry> out;
  out.reserve(P.log().size());
  for (const std::string& l : P.log()) out.push_back(parse_entry(l));
  return out;
}

// The lines of one kind ("line", "disc", "text", ...), as written, in order (for comparing
// whole lines).
inline std::vector<std::string> log_lines(const Headless& P, std::string_view kind) {
  std::vector<std::string> out;
  for (const std::string& l : P.log())
    if (l.starts_with(kind) && l.size() > kind.size() && l[kind.size()] == ' ') out.push_back(l);
  return out;
}

// The entries of one kind, in order.
inline std::vector<LogEntry> log_entries(const Headless& P, std::string_view kind) {
  std::vector<LogEntry> out;
  for (const std::string& l : log_lines(P, kind)) out.push_back(parse_entry(l));
  return out;
}

// A line entry's ends.
struct Segment {
  float x1, y1, x2, y2;
};
inline std::vector<Segment> log_segments(const Headless& P) {
  std::vector<Segment> out;
  for (const LogEntry& e : log_entries(P, "line")) out.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  return out;
}

// True when every number in the entry is finite (the text is not looked at).
inline bool numbers_finite(const LogEntry& e) {
  for (const auto& [name, v] : e.fields)
    for (const float x : LogEntry::numbers_in(v))
      if (!std::isfinite(x)) return false;
  return true;
}

// The first line of the log with a number that is NaN or infinite; empty when there is none.
inline std::string first_unfinite(const Headless& P) {
  for (const std::string& l : P.log())
    if (!numbers_finite(parse_entry(l))) return l;
  return {};
}
inline bool all_coordinates_finite(const Headless& P) { return first_unfinite(P).empty(); }

}  // namespace platform::testing
