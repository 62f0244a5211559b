// Reading a headless run's drawing log in tests (every folder's): each line parsed into its
// kind, its named fields and its text, so that a test asks for `e.num("x1")` or
// `e.word("face")` instead of matching pieces of the line; lines compared number by number
// within a tolerance; a run's lines picked by kind; and the one check for numbers that are not
// finite. The line format is the one platform/headless/draw_log.h describes and writes.
#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"

namespace platform::testing {

// One log line, parsed.
struct LogEntry {
  std::string kind;  // "text", "line", "fill", "key", ...
  std::vector<std::pair<std::string, std::string>> fields;  // name and value as written, in order
  std::string text;  // the quoted s="..." (or k="...") as written, escapes kept; empty when none

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // A field's value as written ("solid", "serif", "1,2;3,4"); empty when there is no such field.
  std::string_view word(std::string_view name) const {
    const std::string* v = find(name);
    return v ? std::string_view(*v) : std::string_view();
  }
  // A numeric field (NaN and infinity read back as such); -99999 when there is no such field.
  float num(std::string_view name) const {
    const std::string* v = find(name);
    return v ? numbers_in(*v).at(0) : -99999.0f;
  }
  // Every number of a field, in order: the points of "pts=1,2;3.5,4" as 1, 2, 3.5, 4.
  std::vector<float> nums(std::string_view name) const {
    const std::string* v = find(name);
    return v ? numbers_in(*v) : std::vector<float>{};
  }
  // True when the entry is of `k` and each named field reads as the number given:
  // e.matches("fill", {{"x1", 722}, {"border", 3}}) for any fill at x 722 bordered in colour 3.
  bool matches(std::string_view k, std::initializer_list<std::pair<std::string_view, float>> want) const {
    if (kind != k) return false;
    for (const auto& [name, x] : want) {
      const std::vector<float> v = nums(name);
      if (v.size() != 1 || v[0] != x) return false;
    }
    return true;
  }
  // The same asked as a log line written out: true when the entry is of the kind `head` names
  // and has every field `head` has, each written alike (words too), and `head`'s text when it
  // ends in one. `head` is a log line or its beginning: "fill x1=0 y1=0 x2=1760" is every
  // fill with those corners, whatever its colours and pen.
  bool matches(std::string_view head) const;

  // The numbers of a value such as "71", "-0.5" or "1,2;3,4"; none when a piece is not a number.
  static std::vector<float> numbers_in(std::string_view v) {
    std::vector<float> out;
    while (true) {
      const std::size_t end = std::min(v.find(','), v.find(';'));
      const std::string_view piece = v.substr(0, end);
      float x = 0;
      const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), x);
      if (piece.empty() || ec != std::errc() || p != piece.data() + piece.size()) return {};
      out.push_back(x);
      if (end == std::string_view::npos) return out;
      v.remove_prefix(end + 1);
    }
  }

 private:
  const std::string* find(std::string_view name) const {
    for (const auto& [n, v] : fields)
      if (n == name) return &v;
    return nullptr;
  }
};

// "text x=1 y=2 ... s=\"ab\"" as kind "text", fields x, y, ..., text "ab". The quoted field
// comes last and may hold blanks.
inline LogEntry parse_entry(std::string_view line) {
  LogEntry e;
  const std::size_t sp = line.find(' ');
  e.kind = std::string(line.substr(0, sp));
  std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
  while (!rest.empty()) {
    const std::size_t eq = rest.find('=');
    if (eq == std::string_view::npos) break;
    const std::string_view name = rest.substr(0, eq);
    if (eq + 1 < rest.size() && rest[eq + 1] == '"') {
      e.text = std::string(rest.substr(eq + 2, rest.size() - eq - 3));
      break;
    }
    const std::size_t end = rest.find(' ', eq);
    e.fields.emplace_back(std::string(name), std::string(rest.substr(eq + 1, end - eq - 1)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return e;
}

inline bool LogEntry::matches(std::string_view head) const {
  const LogEntry h = parse_entry(head);
  if (h.kind != kind) return false;
  for (const auto& [name, v] : h.fields) {
    const std::string* mine = find(name);
    if (!mine || *mine != v) return false;
  }
  return !head.ends_with('"') || h.text == text;
}

// Two log lines alike: the same kind, fields and text, every number within `tol` of the
// other's (the same drawing placed from positions that differ only in the last float bits).
inline bool same_entry(std::string_view a, std::string_view b, float tol = 1e-3f) {
  if (a == b) return true;
  const LogEntry ea = parse_entry(a), eb = parse_entry(b);
  if (ea.kind != eb.kind || ea.text != eb.text || ea.fields.size() != eb.fields.size()) return false;
  for (std::size_t i = 0; i < ea.fields.size(); ++i) {
    const auto& [na, va] = ea.fields[i];
    const auto& [nb, vb] = eb.fields[i];
    if (na != nb) return false;
    if (va == vb) continue;
    const std::vector<float> xa = LogEntry::numbers_in(va), xb = LogEntry::numbers_in(vb);
    if (xa.empty() || xa.size() != xb.size()) return false;
    for (std::size_t j = 0; j < xa.size(); ++j)
      if (!(std::fabs(xa[j] - xb[j]) <= tol)) return false;
  }
  return true;
}

// Two drawing logs alike entry by entry (same_entry).
inline bool same_drawing(const std::vector<std::string>& a, const std::vector<std::string>& b,
                         float tol = 1e-3f) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_entry(a[i], b[i], tol)) return false;
  return true;
}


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
