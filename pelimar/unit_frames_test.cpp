// The frames of units 1 to 5: aim screens, sub-menu ranges, and what stays on screen and in
// force from one page to the next.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/units.h"

namespace pelimar {
namespace {

using testing::Glyph;

using testing::drawn;
using shell::testing::typed;

int count(const std::string& s, const std::string& part) {
  int n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

// Sub-menu lines drawn: the line's first glyph, "①" at (32, 666).
int sub_menu_lines(const platform::Headless& P) { return testing::sub_menu_lines(P, 32, "①"); }

TEST(UnitFrames, SubMenuRangesAndExits) {
  struct Case {
    const char* name;
    void (*unit)(shell::Lesson&);
    std::string keys;
    int lines;
  };
  const Case cases[] = {
      {"unit 1: out of range", run_unit_1,
       "0\r" + typed(kUnit1Menu.exit() + 1) + "-1\r\r" + typed(kUnit1Menu.exit()), 5},
      {"unit 1: the exit over 1 returns", run_unit_1, std::to_string(kUnit1Menu.exit()) + "/1\r", 1},
      {"unit 2: the number above the exit asks again, the exit returns", run_unit_2,
       typed(kUnit2Menu.exit() + 1) + typed(kUnit2Menu.exit()), 2},
      {"unit 3: above the exit and 0 ask again, the exit returns", run_unit_3,
       typed(kUnit3Menu.exit() + 1) + "0\r" + typed(kUnit3Menu.exit()), 3},
      {"unit 4: the number above the exit asks again, the exit returns", run_unit_4,
       typed(kUnit4Menu.exit() + 1) + typed(kUnit4Menu.exit()), 2},
      {"unit 5: 0, above the exit, -1, 0.5 and the exit and a half ask again, the exit returns",
       run_unit_5,
       "0\r" + typed(kUnit5Menu.exit() + 1) + "-1\r0.5\r" + std::to_string(kUnit5Menu.exit()) + ".5\r" +
           typed(kUnit5Menu.exit()),
       6},
      {"unit 5: twice the exit over 2 returns", run_unit_5, std::to_string(2 * kUnit5Menu.exit()) + "/2\r", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(testing::run_page(c.unit, P));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(sub_menu_lines(P), c.lines);
  }
}

TEST(UnitFrames, AimScreensOnEntry) {
  struct Case {
    void (*unit)(shell::Lesson&);
    const shell::SubMenu& menu;
    const char* aim;
  };
  const Case cases[] = {
      {run_unit_1, kUnit1Menu, "<めあて>二次方程式とその解の意味を理解しよう。"},
      {run_unit_2, kUnit2Menu, "<めあて>平方根の考えを使って、二次方程式を解こう。"},
      {run_unit_3, kUnit3Menu, "<めあて>(x+m)2=n　の形をした二次方程式を解こう。"},
      {run_unit_4, kUnit4Menu, "<めあて>x2+px+q=0 の形をした二次方程式を(x+m)2=n　に変形して解こう。"},
      {run_unit_5, kUnit5Menu, "<めあて>解の公式を使って、二次方程式を解こう。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim);
    platform::Headless P{typed(c.menu.exit())};
    ASSERT_TRUE(testing::run_page(c.unit, P));
    EXPECT_EQ(drawn(P), c.aim);
  }
}

TEST(UnitFrames, ChosenItemOpensItsPageAndTheAimScreenIsNotDrawnAgain) {
  // 3.0 opens item 3 ("課1" opens the page headed "課2 ..."), then 7 the summary page; both
  // return straight to the sub-menu.
  platform::Headless P{"3.0\r" + std::string(9, 'k') + "7\rkkk" + typed(kUnit1Menu.exit())};
  ASSERT_TRUE(testing::run_page(run_unit_1, P));
  EXPECT_FALSE(P.keys_left());
  const std::string text = drawn(P);
  EXPECT_EQ(count(text, "課2 次の方程式のうち二次方程式はどれですか。"), 1);
  EXPECT_EQ(count(text, "<二次方程式、解>"), 1);
  EXPECT_EQ(count(text, "<めあて>"), 1);
  EXPECT_EQ(sub_menu_lines(P), 3);
  // The summary page's wipe is its own size, 1320 x 1500.
  int summary_wipes = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    summary_wipes +=
        e.matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 1320}, {"y2", 1500}, {"border", 15}, {"fill", 15}});
  EXPECT_EQ(summary_wipes, 1);
}

TEST(UnitFrames, PageTwoPointFiveOfUnitTwoIsItemTwo) {
  platform::Headless P{"2.5\rk" + typed(kUnit2Menu.exit())};
  ASSERT_TRUE(testing::run_page(run_unit_2, P));
  EXPECT_EQ(count(drawn(P), "問2 解答"), 1);
}

TEST(UnitFrames, PenWidthFiveFromPageOneOnward) {
  // Page ③ of unit 2 sets no pen width: after page ① its boxes are drawn at 5.
  const std::string drill = "k1\r";
  std::string keys = "3\r" + drill + drill + drill + "kkkk";  // page ③ at the start-up width
  keys += "1\r" + drill + drill + drill + drill + drill + "kkkk";
  keys += "3\r" + drill + drill + drill + "kkkk" + typed(kUnit2Menu.exit());
  platform::Headless P{keys};
  ASSERT_TRUE(testing::run_page(run_unit_2, P));
  std::vector<int> box_pens;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"border", 3}, {"fill", 13}})) box_pens.push_back(static_cast<int>(e.num("pen")));
  }
  // Boxes of the first visit of page ③, of page ① and of the second visit of page ③.
  ASSERT_EQ(box_pens.size(), 6u + 11u + 6u);
  EXPECT_EQ(box_pens.front(), 3);
  EXPECT_EQ(box_pens.back(), 5);
  EXPECT_EQ(P.pen_width(), 5);
}

}  // namespace
}  // namespace pelimar
