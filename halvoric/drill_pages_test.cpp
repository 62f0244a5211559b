// The random pages as drawn: keys they take, their last text, where their lines stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"
#include "halvoric/unit1/pages.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {
namespace {

using platform::testing::LogEntry;
using shell::testing::Glyph;

// Where each text line of the page starts: the first glyph after a change of line, as
// (x, y, colour). An italic "x" is drawn 4 right of and 22 above its cell; it is read back
// at its cell.
struct Start {
  float x, y;
  int colour;
  bool operator==(const Start&) const = default;
};
std::vector<Start> line_starts(const platform::Headless& P) {
  std::vector<Start> out;
  float last_y = -1, last_x = -1;
  for (const LogEntry& e : platform::testing::log_entries(P, "text")) {
    if (e.matches("text", {{"h", 1}, {"v", 1}})) continue;
    float x = e.num("x"), y = e.num("y");
    if (e.word("face") == "serif" && e.num("size") == 8) {
      x -= 4;
      y += 22;
    }
    if (y != last_y || x < last_x) out.push_back({x, y, static_cast<int>(e.num("c"))});
    last_y = y;
    last_x = x;
  }
  return out;
}

std::string describe(const std::vector<Start>& s) {
  std::string out;
  for (const Start& p : s)
    out += "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," +
           std::to_string(p.colour) + ") ";
  return out;
}

struct PageCase {
  const char* name;
  void (*page)(shell::Lesson&);
  std::string keys;  // exactly what the page takes before it returns
  const char* last;  // its last text as drawn
};

const PageCase kPages[] = {
    {"root-finding, one equation", show_root_finding_drill_page, " 1\r" + std::string(15, ' '), "x=5,x=7(移項するから)"},
    {"root-finding, two equations", show_root_finding_drill_page, " \r 2/2\r" + std::string(15, 'k'), "x=-5,x=-3(移項するから)"},
    {"fractional root", show_fractional_root_drill_page, "  1\r", "教科書P75問１　をしなさい。"},
    {"fractional root, three examples", show_fractional_root_drill_page, "  0\r  11\r  1.0\r", "教科書P75問１　をしなさい。"},
    {"例2", show_two_factor_examples_page, "   1\r ", "教科書P76 問2 をしなさい。"},
    {"例3", show_common_factor_examples_page, "   \r   1\r ", "教科書P76 問3 をしなさい。"},
    {"例4", show_perfect_square_examples_page, "   1\r ", "教科書P76 問4 をしなさい。"},
    {"random practice", show_random_practice_page, "   3\r   1\r ", "教科書P76 問5 をしなさい。"},
    {"expand and rearrange", show_expand_rearrange_drill_page, "     1\r ", "教科書P77 問6　をしなさい。"},
    {"expand and rearrange, two", show_expand_rearrange_drill_page, "     \r     01\r ", "教科書P77 問6　をしなさい。"},
};

TEST(DrillPages, KeysTakenAndLastText) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.name);
    // One key fewer: the page is still waiting.
    platform::Headless short_of_one{c.keys.substr(0, c.keys.size() - 1)};
    EXPECT_FALSE(shell::testing::run_page(c.page, short_of_one));
    platform::Headless P{c.keys};
    ASSERT_TRUE(shell::testing::run_page(c.page, P));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(shell::testing::last_text(P), c.last);
  }
}

TEST(DrillPages, EveryPageForEverySeedDrawsFiniteNumbers) {
  for (const PageCase& c : kPages) {
    for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
      platform::Headless P{c.keys};
      ASSERT_TRUE(shell::testing::run_page(c.page, P, seed)) << c.name << " seed " << seed;
      ASSERT_TRUE(platform::testing::all_coordinates_finite(P)) << c.name << " seed " << seed;
    }
  }
}

TEST(DrillPages, WhereTheLinesStand) {
  struct Case {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string keys;
    std::vector<Start> starts;
  };
  const Case cases[] = {
      {"例4: the example, the remark beside (重解), the note", show_perfect_square_examples_page, "   1\r ",
       {{44, 18, 3}, {132, 98, 0}, {132, 178, 0}, {132, 258, 0}, {132, 338, 5}, {44, 398, 3}, {132, 510, 7}}},
      {"例2", show_two_factor_examples_page, "   1\r ",
       {{44, 18, 3}, {132, 98, 0}, {132, 178, 0}, {132, 258, 0}, {132, 338, 5}, {132, 510, 3}}},
      {"expand and rearrange", show_expand_rearrange_drill_page, "     1\r ",
       {{44, 30, 0}, {88, 100, 3}, {88, 160, 0}, {88, 220, 0}, {88, 280, 3}, {88, 340, 0}, {88, 400, 5},
        {88, 480, 5}, {88, 560, 6}}},
      // Rows 5 and 10 start with "=", whose glyph stands 4 right of its cell (168, 788).
      {"root-finding: equation, root in the first box, both columns", show_root_finding_drill_page,
       " 1\r" + std::string(15, ' '),
       {{44, 30, 0},   {44, 110, 0},  {88, 190, 0},  {201, 190, 5}, {44, 260, 3},  {40, 310, 5},
        {80, 360, 7},  {80, 410, 0},  {172, 460, 0}, {80, 510, 0},  {80, 560, 3},  {80, 610, 7},
        {700, 30, 0},  {792, 80, 0},  {700, 130, 0}, {700, 180, 3}, {660, 270, 5}, {700, 320, 3},
        {700, 370, 0}, {700, 420, 3}, {700, 470, 7}, {700, 520, 3}, {700, 570, 5}}},
      // The roots line ends in a stacked fraction: numerator and denominator start lines of
      // their own.
      {"fractional root", show_fractional_root_drill_page, "  1\r",
       {{44, 30, 0}, {132, 100, 0}, {88, 170, 0}, {384, 220, 0}, {220, 340, 5}, {360, 368, 5},
        {360, 330, 5}, {88, 510, 3}, {88, 570, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(shell::testing::run_page(c.page, P, 4));
    const std::vector<Start> got = line_starts(P);
    EXPECT_EQ(got, c.starts) << describe(got);
  }
}

}  // namespace
}  // namespace halvoric
