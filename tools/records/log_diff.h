// Where a new drawing log differs from a record, as record-pages lists it: the shortest set of
// calls removed and added that turns one into the other (Myers' diff over whole lines, bounded
// in the number of differing calls so that a page drawn anew stays fast).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace records {

// Lines `before[old_at, old_at + removed)` replaced by `after[new_at, new_at + added)`
// (0-based; one of the counts may be 0).
struct Stretch {
  std::size_t old_at = 0, removed = 0, new_at = 0, added = 0;
  bool operator==(const Stretch&) const = default;
};

struct LogDiff {
  std::vector<Stretch> stretches;  // in order, none touching the next
  // More than the bound of calls differ: one stretch, from the first differing call to the
  // last, as the logs' common beginning and end leave it.
  bool over_bound = false;
};

// The most removed and added calls told apart before a diff gives up and falls back.
inline constexpr std::size_t kMaxDiffEdits = 2000;

// Lines compared as they are, byte for byte.
LogDiff diff_logs(const std::vector<std::string>& before, const std::vector<std::string>& after,
                  std::size_t max_edits = kMaxDiffEdits);

// What record-pages prints under a changed record: a total, then each stretch as
// "  at call N (M in the new log): R removed, A added" and its lines "  - old" and "  + new"
// (at most 12 of each shown, and at most 20 stretches).
std::vector<std::string> describe_diff(const std::vector<std::string>& before, const std::vector<std::string>& after,
                                       std::size_t max_edits = kMaxDiffEdits);

}  // namespace records
