// Dunsetra's main menu and the frames of its units: the aim screens a number leads to, the
// menu's items, the sub-menu lines and the review page header. What every program's menu
// does is tested over the program list in tools/program_menu_test.cpp.
#include "applications/program.h"

#include <gtest/gtest.h>

#include <string>

#include "applications/review_frame.h"
#include "applications/units.h"
#include "platform/headless.h"
#include "platform/log_query.h"
#include "shell/test_pages.h"
#include "tools/replay.h"

namespace applications {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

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
    const char* keys;
    int menus;
    int aims;
  };
  const Case cases[] = {
      {"8\r", 1, 0},
      {"16/2\r", 1, 0},                 // its value is 8
      {"7\r8\r", 2, 0},                 // item 7 only draws the menu again
      {"7.5\r8\r", 2, 0},               // taken as 7, never as unit 1
      {"0\r9\r-3\r\r8.5\r8\r", 6, 0},   // out of range
      {"1\r4\r8\r", 2, 1},              // unit 1 and back
      {"1\r4\r1\r4\r8\r", 3, 2},        // the aim screen again on each entry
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

// The status-line glyphs of the sub-menu line (drawn at (16, 666), one 16-pixel cell each).
std::string sub_menu_line(const platform::Headless& P) {
  std::string out;
  for (const LogEntry& e : platform::testing::log_entries(P, "text")) {
    if (!e.matches("text", {{"h", 1}, {"v", 1}})) continue;
    const float y = e.num("y");
    if (y != 666 && y != 662) continue;
    out += e.text;
  }
  return out;
}

TEST(DunsetraUnits, AimScreensAndSubMenuLines) {
  struct Case {
    void (*unit)(shell::Lesson&);
    const char* exit;
    int heading_colour;  // 0: no aim screen
    const char* aim;
    const char* line;  // as drawn: half-width digits and commas as full-width glyphs
  };
  const Case cases[] = {
      {run_unit_1, "4\r", 5, "<めあて>二次方程式を利用する手順をつかもう。",
       "①Ｐ７９　②Ｐ８０二次方程式　③説明しよう　④終了"},
      {run_unit_2, "4\r", 3, "<めあて>整数に関する問題を二次方程式を利用して解こう。",
       "①例題１　②問２　③問３④終了"},
      {run_unit_3, "4\r", 3, "<めあて>容積に関する問題を二次方程式を利用して解こう。",
       "①例題２　②問４　③問５　④終了"},
      {run_unit_4, "3\r", 3, "<めあて>図形の動く点に関する問題を二次方程式を利用して解こう。",
       "①例題３　②問６　③終了"},
      {run_unit_5, "8\r", 0, "", "学びをたしかめよう　①　②２，３　③４　④５　⑤６　⑥７　⑦８　⑧終了"},
      {run_unit_6, "9\r", 0, "",
       "学びを身につけよう　①　②　③　④４，５　⑤６　⑥７　⑦８　⑧９　⑨終了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::Headless P{c.exit};
    ASSERT_TRUE(t::run_page(c.unit, P));
    std::string aim;
    for (const t::Glyph& g : t::page_glyphs(P)) aim += g.s;
    EXPECT_EQ(aim, c.aim);
    if (c.heading_colour != 0) {
      EXPECT_EQ(t::page_glyphs(P).front().colour, c.heading_colour);
    }
    EXPECT_EQ(sub_menu_line(P), c.line);
  }
}

TEST(DunsetraUnits, SubMenuRanges) {
  struct Case {
    void (*unit)(shell::Lesson&);
    std::string keys;
    int lines;  // sub-menu lines drawn
  };
  const Case cases[] = {
      {run_unit_1, "5\r0\r\r4\r", 4},
      {run_unit_4, "4\r3.5\r3\r", 3},
      {run_unit_5, "8.5\r0.5\r9\r8\r", 4},
      {run_unit_6, "10\r-1\r9\r", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::Headless P{c.keys};
    ASSERT_TRUE(t::run_page(c.unit, P));
    EXPECT_FALSE(P.keys_left());
    int lines = 0;
    for (const LogEntry& e : platform::testing::log_entries(P, "fill"))
      lines += e.matches("fill", {{"x1", 0}, {"y1", 657}, {"x2", 992}, {"y2", 720}, {"border", 15}, {"fill", 15}});
    EXPECT_EQ(lines, c.lines);
  }
}

// The header's two boxes: {x1, y1, x2, y2} of the title box and of the number box, and the
// line cursor it leaves.
TEST(ReviewHeader, BoxesAndCursorForEveryPage) {
  struct Case {
    int unit, page, screen;
    float title_x, number_x, number_y, number_h, XI0, XI1;
    int pen;  // of the box borders, from start-up width 3
    const char* number;
  };
  const Case cases[] = {
      {5, 1, 1, 94, 474, 30, 48, 40, 94, 3, "1"},   {5, 2, 1, 40, 40, 80, 44, 40, 121, 3, "2"},
      {5, 3, 1, 40, 420, 30, 44, 40, 121, 3, "4"},  {5, 6, 1, 40, 420, 30, 44, 40, 40, 3, "7"},
      {5, 7, 1, 40, 420, 30, 44, 40, 121, 3, "8"},  {6, 1, 1, 20, 400, 30, 48, 20, 101, 3, "1"},
      {6, 3, 1, 20, 400, 30, 48, 20, 101, 3, "3"},  {6, 3, 2, 40, 420, 30, 48, 40, 121, 3, "3"},
      {6, 4, 1, 30, 410, 30, 48, 30, 111, 3, "4"},  {6, 6, 1, 40, 420, 30, 48, 40, 40, 5, "7"},
      {6, 7, 1, 40, 420, 30, 48, 40, 40, 5, "8"},   {6, 8, 1, 20, 400, 30, 48, 20, 101, 3, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.page) + " " + std::to_string(c.screen));
    platform::Headless P;
    shell::Lesson L{P};
    review_header(L, c.unit, c.page, c.screen);
    const std::vector<std::string> fills = platform::testing::log_lines(P, "fill");
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_TRUE(parse_entry(fills[0]).matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 1320}, {"y2", 1300}, {"border", 15}, {"fill", 15}}))
        << fills[0];
    const std::string pen = " pen=" + std::to_string(c.pen);
    EXPECT_EQ(fills[1], "fill x1=" + platform::format_number(c.title_x) + " y1=30 x2=" + platform::format_number(c.title_x + 360) +
                            " y2=78 border=3 fill=13" + pen);
    EXPECT_EQ(fills[2], "fill x1=" + platform::format_number(c.number_x) + " y1=" + platform::format_number(c.number_y) + " x2=" +
                            platform::format_number(c.number_x + 40) + " y2=" + platform::format_number(c.number_y + c.number_h) +
                            " border=4 fill=3" + pen);
    EXPECT_EQ(L.XI0, c.XI0);
    EXPECT_EQ(L.XI1, c.XI1);
    EXPECT_EQ(L.XI2, c.number_x + 40);
    EXPECT_EQ(L.YI1, c.number_y);
    const std::string title = c.unit == 5 ? "学びをたしかめよう" : "学びを身につけよう";
    std::string drawn;
    for (const t::Glyph& g : t::page_glyphs(P)) drawn += g.s;
    EXPECT_EQ(drawn, title + c.number);
  }
}

TEST(ReviewHeader, NumberBoxHeadingAColumnAlone) {
  platform::Headless P;
  shell::Lesson L{P};
  review_header(L, 6, 4);
  column_number_box(L, 680, "5", 48);
  const std::vector<std::string> fills = platform::testing::log_lines(P, "fill");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back(), "fill x1=680 y1=30 x2=720 y2=78 border=4 fill=3 pen=3");
  EXPECT_EQ(L.XI0, 680);
  EXPECT_EQ(L.XI1, 707);
  EXPECT_EQ(L.XI2, 720);
  EXPECT_EQ(L.YI1, 30);
  EXPECT_EQ(t::page_glyphs(P).back().s, "5");
  EXPECT_EQ(t::page_glyphs(P).back().colour, 13);
}

TEST(ReviewHeader, UnknownPageIsAnIllegalCall) {
  platform::Headless P;
  shell::Lesson L{P};
  for (auto [unit, page] : {std::pair{5, 8}, std::pair{6, 9}, std::pair{4, 1}, std::pair{5, 0}}) {
    try {
      review_header(L, unit, page);
      ADD_FAILURE() << unit << " " << page;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.number, rt::kIllegalCall);
    }
  }
}

}  // namespace
}  // namespace applications
