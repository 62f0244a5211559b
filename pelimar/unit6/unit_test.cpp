// Unit 6: its sub-menu and its two screens of worked answers.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "tools/replay/replay.h"
#include "pelimar/program.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit6/pages.h"
#include "pelimar/units.h"

namespace pelimar {
namespace {

using testing::Glyph;

using testing::drawn;
using shell::testing::typed;

// The sub-menu's exit item, and the number above it, typed.
const std::string kExit = typed(kUnit6Menu.exit());
const std::string kAbove = typed(kUnit6Menu.exit() + 1);

// Sub-menu lines drawn: the line's first glyph at (16, 666).
int sub_menu_lines(const platform::Headless& P) { return testing::sub_menu_lines(P, 16, "練"); }

// Page wipes: 1320 x 1300 from (0, 0).
int page_wipes(const platform::Headless& P) {
  int n = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    n += e.matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 1320}, {"y2", 1300}, {"border", 15}, {"fill", 15}});
  return n;
}

TEST(Unit6, SubMenuAsksAgainOutsideItsItemsAndDispatchesOnTheValue) {
  struct Case {
    const char* name;
    std::string keys;
    int lines, pages;
  };
  const Case cases[] = {
      {"0, above the exit, -1 and an empty entry ask again; the exit returns",
       "0\r" + kAbove + "-1\r\r" + kExit, 5, 0},
      {"twice the exit over 2 returns", std::to_string(2 * kUnit6Menu.exit()) + "/2\r", 1, 0},
      {"2/2 opens the page", "2/2\rkk" + kExit, 2, 1},
      {"1.5 is truncated to 1", "1.5\rkk" + kExit, 2, 1},
      {"the page twice, each from its wipe", "1\rkk1\rkk" + kExit, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(testing::run_page(run_unit_6, P));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(sub_menu_lines(P), c.lines);
    EXPECT_EQ(page_wipes(P), 2 * c.pages);
  }
}

// A number out of range draws the line again and leaves the page on screen.
TEST(Unit6, OutOfRangeChoiceLeavesThePageStanding) {
  platform::Headless P{"1\rkk" + kAbove + kExit};
  ASSERT_TRUE(testing::run_page(run_unit_6, P));
  EXPECT_EQ(page_wipes(P), 2);
  // After the page's last wipe only the band and the answer field are wiped.
  bool after_page = false;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 1320}})) {
      after_page = true;
    } else if (after_page && e.matches("fill", {{"border", 15}, {"fill", 15}})) {
      EXPECT_GE(e.num("y1"), 639) << "x1=" << e.num("x1");
    }
  }
}

TEST(Unit6, TheBoxesComeAloneBeforeTheFirstKey) {
  platform::Headless P;
  EXPECT_FALSE(testing::run_page(show_unit6_answers_page, P));
  EXPECT_EQ(drawn(P), "練習問題1");
  const std::vector<testing::LogEntry> fills = testing::log_entries(P, "fill");
  auto has_fill = [&](float x1, float y1, float x2, float y2, float border, float fill) {
    for (const testing::LogEntry& e : fills)
      if (e.matches("fill", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}, {"border", border}, {"fill", fill}}))
        return true;
    return false;
  };
  EXPECT_TRUE(has_fill(94, 30, 454, 76, 3, 13));
  EXPECT_TRUE(has_fill(40, 90, 80, 134, 4, 3));
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.s == "練") {
      EXPECT_EQ(g.y, 31);
    } else if (g.s == "1") {
      EXPECT_EQ(g.y, 90);
      EXPECT_EQ(g.colour, 13);
    }
  }
}

// The header of each exercise: where it stands and its colour; the answers in colour 5.
TEST(Unit6, ExercisesStandOnTheirLinesInTheirColours) {
  struct Case {
    const char* keys;
    const char* label;  // the digit of "(n)"
    float y;
    int colour;
    float answer_y;  // the "=" of the answer
  };
  for (const Case& c : {Case{"k", "1", 90, 0, 260}, Case{"k", "2", 350, 0, 520},
                        Case{"kk", "3", 30, 3, 200}, Case{"kk", "4", 270, 0, 560}}) {
    SCOPED_TRACE(c.label);
    platform::Headless P{c.keys};
    testing::run_page(show_unit6_answers_page, P);
    bool label = false, answer = false;
    for (const Glyph& g : testing::page_glyphs(P)) {
      label |= g.s == c.label && g.x == 121 && g.y == c.y && g.colour == c.colour;
      answer |= g.s == "=" && g.colour == 5 && g.y == c.answer_y;
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(answer);
  }
}

// Lines 15 to 17 of the second screen keep colour 3; the answer that ends the line is 5.
TEST(Unit6, SecondScreenEndsOnTheAnswerOfExerciseFour) {
  platform::Headless P{"kk"};
  ASSERT_TRUE(testing::run_page(show_unit6_answers_page, P));
  EXPECT_FALSE(P.keys_left());
  Glyph last;
  EXPECT_EQ(testing::last_text(P, &last), "=29±5");
  EXPECT_EQ(last.colour, 5);
  EXPECT_EQ(last.y, 550);
  // The working line of (3) at y 200, numerators at 190, denominators at 236.
  int working = 0;
  for (const Glyph& g : testing::page_glyphs(P, "fill x1=0 y1=0 x2=1320 y2=1300 ")) {
    if (g.y < 190 || g.y > 236 || g.colour == 5) continue;
    EXPECT_EQ(g.colour, 3) << g.s << " at " << g.x;
    ++working;
  }
  EXPECT_GT(working, 0);
}

// Main-menu item 6 wipes the window and shows the sub-menu line alone: the unit has no aim
// screen. Its exit item goes back to the main menu.
TEST(Unit6, MainMenuItemSixShowsTheSubMenuAlone) {
  platform::Headless P{"6\r"};
  EXPECT_EQ(replay::run(run_pelimar, P).state, replay::State::Waiting);
  EXPECT_TRUE(testing::page_glyphs(P, "fill x1=0 y1=0 x2=1760 y2=1800 ").empty());
  EXPECT_EQ(sub_menu_lines(P), 1);

  platform::Headless through{"6\r1\rkk" + kExit + "8\r"};
  EXPECT_EQ(replay::run(run_pelimar, through).state, replay::State::Exit);
  EXPECT_NE(drawn(through).find("練習問題1"), std::string::npos);
}

}  // namespace
}  // namespace pelimar
