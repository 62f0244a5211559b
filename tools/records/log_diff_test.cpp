// The diff record-pages prints under a changed record (tools/records/log_diff.h): only the calls that
// differ, however much is equal between them.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/records/log_diff.h"

namespace {

using records::Stretch;
using Lines = std::vector<std::string>;

// "a b c" as three lines.
Lines lines(const std::string& words) {
  Lines out;
  std::istringstream in(words);
  // Splitting on whitespace turns an empty string into no lines, which the case of a record made
  // from nothing relies on.
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Each expected stretch reads {old_at, removed, new_at, added}, counted from 0. Among the repeated
// lines, the three equal lines at either end leave only x against y at index 3, hence {3, 1, 3,
// 1}.
TEST(LogDiff, FindsEachChangedStretchAndNothingBetween) {
  const struct {
    const char* what;
    const char* before;
    const char* after;
    std::vector<Stretch> stretches;
  } cases[] = {
      {"the same", "a b c", "a b c", {}},
      {"two changes in the middle", "a b c d e f g h", "a b C d e F G h", {{2, 1, 2, 1}, {5, 2, 5, 2}}},
      {"a line added in the middle", "a b c", "a b X c", {{2, 0, 2, 1}}},
      {"lines removed in the middle", "a b c d", "a d", {{1, 2, 1, 0}}},
      {"changed at the start", "a b c d", "A b c d", {{0, 1, 0, 1}}},
      {"changed at the end", "a b c d", "a b c D", {{3, 1, 3, 1}}},
      {"changed at the start and at the end", "a b c d", "A b c D", {{0, 1, 0, 1}, {3, 1, 3, 1}}},
      {"a record made from nothing", "", "a b", {{0, 0, 0, 2}}},
      {"a line changed among repeated ones", "m x m x m x m", "m x m y m x m", {{3, 1, 3, 1}}},
  };
  for (const auto& c : cases) {
    const records::LogDiff d = records::diff_logs(lines(c.before), lines(c.after));
    EXPECT_FALSE(d.over_bound) << c.what;
    EXPECT_EQ(d.stretches, c.stretches) << c.what;
  }
}

// The least number of lines removed and added, from the longest common subsequence.
std::size_t least_edits(const Lines& a, const Lines& b) {
  // lcs[i][j] is the longest common subsequence of the first i lines of a and the first j of b.
  // Row and column 0 stay zero, so empty logs need no case of their own.
  std::vector<std::vector<std::size_t>> lcs(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
      lcs[i][j] = a[i - 1] == b[j - 1] ? lcs[i - 1][j - 1] + 1 : std::max(lcs[i - 1][j], lcs[i][j - 1]);
  // Every line outside the common subsequence is one edit: "a b c" against "a b X c" gives 3 + 4 -
  // 2 * 3 = 1.
  return a.size() + b.size() - 2 * lcs[a.size()][b.size()];
}

// Rebuilds the new log from the old one and the stretches alone, then checks the edit count
// against an independent calculation. Rebuilding would not be enough, since one stretch replacing
// everything also passes it.
TEST(LogDiff, ItsStretchesTurnTheRecordIntoTheNewLogWithTheFewestEdits) {
  // The fixed seed gives the same 500 pairs on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const auto some_lines = [&] {
    // Up to 23 lines drawn from four letters repeat often, which gives the search many competing
    // alignments. Two such logs need at most 46 edits, far below the default bound.
    Lines out(random() % 24);
    for (std::string& l : out) l = std::string(1, static_cast<char>('a' + random() % 4));
    return out;
  };
  for (int i = 0; i < 500; ++i) {
    const Lines before = some_lines(), after = some_lines();
    const records::LogDiff d = records::diff_logs(before, after);
    ASSERT_FALSE(d.over_bound);
    Lines made;
    // x is the first line of before not yet copied or skipped.
    std::size_t x = 0, edits = 0;
    for (const Stretch& s : d.stretches) {
      // Stretches must come in order without overlapping, or the copy below would get a range that
      // runs backwards.
      ASSERT_GE(s.old_at, x);
      made.insert(made.end(), before.begin() + static_cast<long>(x), before.begin() + static_cast<long>(s.old_at));
      made.insert(made.end(), after.begin() + static_cast<long>(s.new_at),
                  after.begin() + static_cast<long>(s.new_at + s.added));
      // made now ends where this stretch ends in the new log, so taking off its added lines gives
      // its start.
      ASSERT_EQ(s.new_at, made.size() - s.added) << "a stretch's place in the new log";
      x = s.old_at + s.removed;
      edits += s.removed + s.added;
    }
    made.insert(made.end(), before.begin() + static_cast<long>(x), before.end());
    ASSERT_EQ(made, after);
    ASSERT_EQ(edits, least_edits(before, after));
  }
}

TEST(LogDiff, BeyondItsBoundGivesTheStretchFromTheFirstDifferenceToTheLast) {
  // The shared h and t are set aside first, leaving three lines against three with none in common.
  // That takes 6 edits, so a bound of 5 gives up and a bound of 6 succeeds.
  const records::LogDiff d = records::diff_logs(lines("h a b c t"), lines("h x y z t"), 5);
  EXPECT_TRUE(d.over_bound);
  EXPECT_EQ(d.stretches, (std::vector<Stretch>{{1, 3, 1, 3}}));
  EXPECT_FALSE(records::diff_logs(lines("h a b c t"), lines("h x y z t"), 6).over_bound);
}

TEST(LogDiff, DescribesOnlyTheCallsThatDiffer) {
  const Lines before = lines("menu clear t1 t2 t3 key t4 t5 t6 key");
  const Lines after = lines("menu clear t1 T2 t3 key t4 t5 t6 t7 key");
  // Calls are printed counting from 1, so t2 at index 3 is call 4.
  EXPECT_EQ(records::describe_diff(before, after), (Lines{
                                                       "  1 removed, 2 added, in 2 places",
                                                       "  at call 4 (4 in the new log): 1 removed, 1 added",
                                                       "  - t2",
                                                       "  + T2",
                                                       "  at call 10 (10 in the new log): 0 removed, 1 added",
                                                       "  + t7",
                                                   }));
}

TEST(LogDiff, ShowsAtMostTwelveLinesOfAStretch) {
  const Lines before = lines("a z");
  const Lines after = lines("a 1 2 3 4 5 6 7 8 9 10 11 12 13 14 z");
  const Lines out = records::describe_diff(before, after);
  // The total and the stretch's heading, twelve lines, then the count of the 2 left out.
  ASSERT_EQ(out.size(), 2u + 12u + 1u);
  EXPECT_EQ(out[1], "  at call 2 (2 in the new log): 0 removed, 14 added");
  EXPECT_EQ(out[13], "  + 12");
  EXPECT_EQ(out[14], "  + ... 2 more");
}

}  // namespace
