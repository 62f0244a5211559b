// The frames of Dunsetra's units: aim screens, sub-menu lines and ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunsetra/units.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using t::typed;

// Each unit is left at once by its exit number, so one run shows the aim screen, if there is one,
// and a single sub-menu line.
TEST(DunsetraUnits, AimScreensAndSubMenuLines) {
  struct Case {
    void (*unit)(shell::Lesson&);
    const shell::SubMenu& menu;
    int heading_colour;  // 0: no aim screen
    const char* aim;
    const char* line;  // as drawn: half-width digits and commas full-width, a half-width blank " "
  };
  const Case cases[] = {
      {run_unit_1, kUnit1Menu, 5, "<めあて>二次方程式を利用する手順をつかもう。",
       "①Ｐ７９　②Ｐ８０二次方程式　③説明しよう　④終了"},
      {run_unit_2, kUnit2Menu, 3, "<めあて>整数に関する問題を二次方程式を利用して解こう。",
       "①例題１　②問２　③問３ ④終了"},
      {run_unit_3, kUnit3Menu, 3, "<めあて>容積に関する問題を二次方程式を利用して解こう。",
       "①例題２　②問４　③問５　④終了"},
      {run_unit_4, kUnit4Menu, 3, "<めあて>図形の動く点に関する問題を二次方程式を利用して解こう。",
       "①例題３　②問６　③終了"},
      {run_unit_5, kUnit5Menu, 0, "", "学びをたしかめよう　①　②２，３　③４　④５　⑤６　⑥７　⑦８　⑧終了"},
      {run_unit_6, kUnit6Menu, 0, "",
       "学びを身につけよう　①　②　③　④４，５　⑤６　⑥７　⑦８　⑧９　⑨終了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::Headless P{typed(c.menu.exit())};
    ASSERT_TRUE(t::run_page(c.unit, P));
    std::string aim;
    // For units 5 and 6 the joined text must be empty, which also shows that they draw no page
    // text before the sub-menu.
    for (const t::Glyph& g : t::page_glyphs(P)) aim += g.s;
    EXPECT_EQ(aim, c.aim);
    // Without an aim screen there are no glyphs, and front() of an empty vector is undefined.
    if (c.heading_colour != 0) {
      EXPECT_EQ(t::page_glyphs(P).front().colour, c.heading_colour);
    }
    const std::vector<t::StatusLine> lines = t::status_lines(P);
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.line);
  }
}

// A number out of range, a fraction or an empty answer must bring the sub-menu line back, neither
// opening a page nor leaving the unit.
TEST(DunsetraUnits, SubMenuRanges) {
  struct Case {
    void (*unit)(shell::Lesson&);
    std::string keys;
    int lines;  // sub-menu lines drawn
  };
  // The line is drawn once for each answer read, the exit included. Unit 5 gets 8.5, 0.5, 9 and
  // then 8, so 4 lines; unit 6 gets 10, -1 and 9, so 3.
  const Case cases[] = {
      {run_unit_1, typed(kUnit1Menu.exit() + 1) + "0\r\r" + typed(kUnit1Menu.exit()), 4},
      {run_unit_4,
       typed(kUnit4Menu.exit() + 1) + std::to_string(kUnit4Menu.exit()) + ".5\r" + typed(kUnit4Menu.exit()), 3},
      {run_unit_5,
       std::to_string(kUnit5Menu.exit()) + ".5\r0.5\r" + typed(kUnit5Menu.exit() + 1) + typed(kUnit5Menu.exit()), 4},
      {run_unit_6, typed(kUnit6Menu.exit() + 1) + "-1\r" + typed(kUnit6Menu.exit()), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::Headless P{c.keys};
    ASSERT_TRUE(t::run_page(c.unit, P));
    // Keys left over would mean that an earlier answer, such as 8.5, had already ended the unit.
    EXPECT_FALSE(P.keys_left());
    int lines = 0;
    // Each drawing of the sub-menu line is counted by the fill of its strip at the foot of the
    // screen.
    for (const LogEntry& e : platform::testing::log_entries(P, "fill"))
      lines += e.matches("fill", {{"x1", 0}, {"y1", 657}, {"x2", 992}, {"y2", 720}, {"border", 15}, {"fill", 15}});
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace dunsetra
