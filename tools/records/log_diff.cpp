#include "tools/records/log_diff.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace records {

namespace {

using Lines = std::vector<std::string>;

// A run of equal lines: a[x, x + length) equals b[y, y + length).
struct Match {
  std::size_t x, y, length;
};

using Index = std::int64_t;

// The furthest x reached on each diagonal k in [-d-1, d+1] before step d, at k + d + 1.
using Frontier = std::vector<Index>;

// Whether step d of the search reaches diagonal k from k + 1 (a line of b added) rather than
// from k - 1 (a line of a removed), judged by the frontier before that step.
bool goes_down(Index k, Index d, const Frontier& f) {
  const auto x_on = [&](Index diagonal) { return f[static_cast<std::size_t>(diagonal + d + 1)]; };
  return k == -d || (k != d && x_on(k - 1) < x_on(k + 1));
}

// Myers' greedy search for the shortest edit script of a against b: the frontier before each
// step, up to the step that reaches the end of both (so one more than the lines removed and
// added); nothing when more than `max_edits` are. About max_edits² numbers at the bound.
std::optional<std::vector<Frontier>> search(const Lines& a, const Lines& b, std::size_t max_edits) {
  const Index n = static_cast<Index>(a.size()), m = static_cast<Index>(b.size());
  const Index bound = std::min<Index>(n + m, static_cast<Index>(max_edits));
  const Index offset = bound + 1;
  Frontier v(static_cast<std::size_t>(2 * bound + 3), 0);  // the furthest x on diagonal k, at k + offset
  const auto x_on = [&](Index k) -> Index& { return v[static_cast<std::size_t>(k + offset)]; };
  std::vector<Frontier> frontiers;
  for (Index d = 0; d <= bound; ++d) {
    frontiers.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
    for (Index k = -d; k <= d; k += 2) {
      Index x = goes_down(k, d, frontiers.back()) ? x_on(k + 1) : x_on(k - 1) + 1;
      while (x < n && x - k < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(x - k)]) ++x;
      x_on(k) = x;
      if (x >= n && x - k >= m) return frontiers;
    }
  }
  return std::nullopt;
}

// Back from the end of both logs (n lines of a, m of b) along the search's frontiers: each step
// is one edit followed by a run of equal lines; the runs, in order.
std::vector<Match> trace_back(const std::vector<Frontier>& frontiers, Index n, Index m) {
  std::vector<Match> runs;
  Index cx = n, cy = m;
  for (Index e = static_cast<Index>(frontiers.size()) - 1; e >= 0; --e) {
    const Frontier& f = frontiers[static_cast<std::size_t>(e)];
    const Index ck = cx - cy;
    Index sx = 0, sy = 0;  // where this step's run of equal lines starts
    Index px = 0, py = 0;  // where the step started
    if (e > 0) {
      const bool went_down = goes_down(ck, e, f);
      const Index pk = went_down ? ck + 1 : ck - 1;
      px = f[static_cast<std::size_t>(pk + e + 1)], py = px - pk;
      sx = went_down ? px : px + 1;
      sy = sx - ck;
    }
    if (cx > sx)
      runs.push_back({static_cast<std::size_t>(sx), static_cast<std::size_t>(sy), static_cast<std::size_t>(cx - sx)});
    cx = px, cy = py;
  }
  std::reverse(runs.begin(), runs.end());
  return runs;
}

}  // namespace

LogDiff diff_logs(const Lines& before, const Lines& after, std::size_t max_edits) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const Lines a(before.begin() + static_cast<std::ptrdiff_t>(head), before.end() - static_cast<std::ptrdiff_t>(tail));
  const Lines b(after.begin() + static_cast<std::ptrdiff_t>(head), after.end() - static_cast<std::ptrdiff_t>(tail));
  LogDiff diff;
  if (a.empty() && b.empty()) return diff;
  const std::optional<std::vector<Frontier>> frontiers = search(a, b, max_edits);
  if (!frontiers) {
    diff.over_bound = true;
    diff.stretches.push_back({head, a.size(), head, b.size()});
    return diff;
  }
  // The stretches are the gaps between the runs of equal lines (and the end).
  std::size_t x = 0, y = 0;
  const auto gap_to = [&](std::size_t to_x, std::size_t to_y) {
    if (to_x > x || to_y > y) diff.stretches.push_back({head + x, to_x - x, head + y, to_y - y});
  };
  for (const Match& r : trace_back(*frontiers, static_cast<Index>(a.size()), static_cast<Index>(b.size()))) {
    gap_to(r.x, r.y);
    x = r.x + r.length, y = r.y + r.length;
  }
  gap_to(a.size(), b.size());
  return diff;
}

std::vector<std::string> describe_diff(const Lines& before, const Lines& after, std::size_t max_edits) {
  constexpr std::size_t kShownLines = 12, kShownStretches = 20;
  const LogDiff diff = diff_logs(before, after, max_edits);
  std::size_t removed = 0, added = 0;
  for (const Stretch& s : diff.stretches) removed += s.removed, added += s.added;
  std::vector<std::string> out;
  const auto count = [](std::size_t n) { return std::to_string(n); };
  if (diff.over_bound) {
    out.push_back("  more than " + count(max_edits) + " calls differ; the stretch from the first to the last:");
  } else {
    const std::size_t places = diff.stretches.size();
    out.push_back("  " + count(removed) + " removed, " + count(added) + " added, in " + count(places) +
                  (places == 1 ? " place" : " places"));
  }
  const auto show = [&](const char* sign, const Lines& log, std::size_t from, std::size_t n) {
    for (std::size_t i = 0; i < n && i < kShownLines; ++i) out.push_back(std::string("  ") + sign + " " + log[from + i]);
    if (n > kShownLines) out.push_back(std::string("  ") + sign + " ... " + count(n - kShownLines) + " more");
  };
  for (std::size_t i = 0; i < diff.stretches.size() && i < kShownStretches; ++i) {
    const Stretch& s = diff.stretches[i];
    out.push_back("  at call " + count(s.old_at + 1) + " (" + count(s.new_at + 1) + " in the new log): " +
                  count(s.removed) + " removed, " + count(s.added) + " added");
    show("-", before, s.old_at, s.removed);
    show("+", after, s.new_at, s.added);
  }
  if (diff.stretches.size() > kShownStretches)
    out.push_back("  ... " + count(diff.stretches.size() - kShownStretches) + " more places");
  return out;
}

}  // namespace records
