// Dunsetra's main menu: the aim screens a number leads to and the menu's items. What every
// program's menu does is tested over the program list in tools/program_tests/program_menu_test.cpp.
#include "dunsetra/program.h"

#include <gtest/gtest.h>

#include <string>

#include "dunsetra/units.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"
#include "tools/replay/replay.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;

struct MenuRun {
  replay::State state = replay::State::Exit;
  int menus = 0;  // times the menu frame was drawn
  int aims = 0;   // aim headings drawn
  std::string text;  // every glyph the formula drawer drew, joined
};

MenuRun run(const std::string& keys) {
  platform::Headless P{keys};
  MenuRun r;
  r.state = replay::run(run_dunsetra, P).state;
  for (const LogEntry& e : platform::testing::log_entries(P, "fill"))
    r.menus += e.matches("fill", {{"x1", 22}, {"y1", 10}, {"x2", 1342}, {"y2", 610}, {"border", 15}, {"fill", 10}});
  for (const t::Glyph& g : t::page_glyphs(P)) {
    r.text += g.s;
    r.aims += g.s == "<" && g.x == 44 && g.y == 240;
  }
  return r;
}

TEST(DunsetraMenu, NumbersAtTheMainMenu) {
  struct Case {
    std::string keys;
    int menus;
    int aims;
  };
  const std::string unit1_exit = t::typed(kUnit1Menu.exit());
  const Case cases[] = {
      {"8\r", 1, 0},
      {"16/2\r", 1, 0},                                         // its value is 8
      {"7\r8\r", 2, 0},                                         // item 7 only draws the menu again
      {"7.5\r8\r", 2, 0},                                       // taken as 7, never as unit 1
      {"0\r9\r-3\r\r8.5\r8\r", 6, 0},                           // out of range
      {"1\r" + unit1_exit + "8\r", 2, 1},                       // unit 1 and back
      {"1\r" + unit1_exit + "1\r" + unit1_exit + "8\r", 3, 2},  // the aim screen again on each entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuRun r = run(c.keys);
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, c.menus);
    EXPECT_EQ(r.aims, c.aims);
  }
}

TEST(DunsetraMenu, ItemsAndTitle) {
  MenuRun r = run("8\r");
  EXPECT_EQ(r.text,
            "＜Dunsetra　メニュー＞1　導入2　整数の問題3　容積の問題4　動く点の問題"
            "5　学びをたしかめよう6　学びを身につけよう7　8　終了");
}

}  // namespace
}  // namespace dunsetra
