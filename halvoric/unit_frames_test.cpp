// The four units' frames: aim screens, sub-menu lines, ranges and exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/testing/test_pages.h"
#include "halvoric/units.h"

namespace halvoric {
namespace {

using shell::testing::Glyph;
using shell::testing::sub_menu_lines;
using shell::testing::typed;

// Joins the page's glyphs in list order, dropping places and colours. Rows run together without a
// separator, which is why unit 2's expected aim has "2" directly after the first sentence.
std::string drawn(const platform::Headless& P) {
  std::string out;
  for (const Glyph& g : shell::testing::page_glyphs(P)) out += g.s;
  return out;
}

TEST(HalvoricUnits, AimScreensAndSubMenuLines) {
  struct Case {
    void (*unit)(shell::Lesson&);
    const shell::SubMenu& menu;
    const char* aim;
    const char* line;
  };
  // Unit 3 draws no aim screen, so its page text must be empty. Unit 4's line is expected with
  // full-width Ｐ７８, although kUnit4Menu spells it P78.
  const Case cases[] = {
      {run_unit_1, kUnit1Menu, "<めあて>因数分解を使って、二次方程式を解こう。",
       " ①シミュレート　②例１　③問１　④例２　⑤問２　⑥例３　⑦問３　⑧例４　⑨問４　⑩終了"},
      {run_unit_2, kUnit2Menu, "<めあて>1 因数分解を使って、二次方程式を解こう。2 展開・整理して2次方程式を解こう。",
       " ①ランダム　②問５　③例題１　④問６　⑤説明しよう　⑥終了"},
      {run_unit_3, kUnit3Menu, "", "練習問題　①②解答　　③終了"},
      {run_unit_4, kUnit4Menu, "<めあて>二次方程式をその形に適した方法で解こう。",
       " ①Ｐ７８まとめよう　②解答例　③まとめ　④終了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::Headless P{typed(c.menu.exit())};
    ASSERT_TRUE(shell::testing::run_page(c.unit, P));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(drawn(P), c.aim);
    const std::vector<shell::testing::StatusLine> lines = shell::testing::status_lines(P);
    // Stops the test here because the next line reads lines[0]; one line also means the first
    // entry was accepted as the exit.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.line);
  }
}

// Unit 2 is used because its aim has two rows: the heading starts at y 240, the rows at 305 and
// 370, 65 apart and indented 32 from it.
TEST(HalvoricUnits, AimScreenPlaces) {
  platform::Headless P{typed(kUnit2Menu.exit())};
  ASSERT_TRUE(shell::testing::run_page(run_unit_2, P));
  const auto g = shell::testing::page_glyphs(P);
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g.front().x, 44);
  EXPECT_EQ(g.front().y, 240);
  EXPECT_EQ(g.front().colour, 3);
  // The row starts can be anywhere in the glyph list, so each flag gathers a match over the whole
  // loop.
  bool first = false, second = false;
  for (const Glyph& e : g) {
    first |= e.x == 76 && e.y == 305 && e.colour == 0 && e.s == "1";
    second |= e.x == 76 && e.y == 370 && e.colour == 0 && e.s == "2";
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

TEST(HalvoricUnits, NumbersOutsideTheItemsAskAgain) {
  struct Case {
    const char* name;
    void (*unit)(shell::Lesson&);
    std::string keys;
    // The menu line is shown once at the start and again after each refused entry, so this is the
    // refusals plus one: 11, 0 and an empty entry before 10 give 4.
    int lines;
  };
  const Case cases[] = {
      {"unit 1: above the exit, 0 and empty refused, the exit returns", run_unit_1,
       typed(kUnit1Menu.exit() + 1) + "0\r\r" + typed(kUnit1Menu.exit()), 4},
      {"unit 1: twice the exit over 2 returns", run_unit_1, std::to_string(2 * kUnit1Menu.exit()) + "/2\r", 1},
      {"unit 2: above the exit asks again, the exit returns", run_unit_2,
       typed(kUnit2Menu.exit() + 1) + typed(kUnit2Menu.exit()), 2},
      {"unit 3: above the exit and -1 ask again, the exit returns", run_unit_3,
       typed(kUnit3Menu.exit() + 1) + "-1\r" + typed(kUnit3Menu.exit()), 3},
      {"unit 4: above the exit and the exit and a half ask again, the exit returns", run_unit_4,
       typed(kUnit4Menu.exit() + 1) + std::to_string(kUnit4Menu.exit()) + ".5\r" + typed(kUnit4Menu.exit()), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(shell::testing::run_page(c.unit, P));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(sub_menu_lines(P), c.lines);
  }
}

// Each item opens its own page (known by its title), and returning from it draws neither
// the aim screen again nor anything over the page.
TEST(HalvoricUnits, ItemsOpenTheirPages) {
  struct Case {
    void (*unit)(shell::Lesson&);
    std::string keys;  // the item, what its page takes, the exit
    const char* title;
  };
  const std::string exit1 = typed(kUnit1Menu.exit()), exit2 = typed(kUnit2Menu.exit());
  // Keys must match the waits exactly, or later ones land at the wrong prompt. For unit 2's item
  // 3, five spaces step through the six lines of the example, 1 ends the drill, and the last space
  // passes the wait before the closing note.
  const Case cases[] = {
      {run_unit_1, "1\r 1\r" + std::string(15, ' ') + exit1, "課1 次の方程式を解きなさい。"},
      {run_unit_1, "2\r  1\r" + exit1, "例1 次の方程式を解きなさい。"},
      {run_unit_1, "4\r   1\r " + exit1, "例2　次の方程式を解きなさい。"},
      {run_unit_1, "6\r   1\r " + exit1, "例3　次の方程式を解きなさい。"},
      {run_unit_1, "8\r   1\r " + exit1, "例4　次の方程式を解きなさい。"},
      {run_unit_2, "1\r   1\r " + exit2, "練習　次の方程式を解きなさい。"},
      {run_unit_2, "3\r     1\r " + exit2, "例題1 次の方程式を解きなさい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    platform::Headless P{c.keys};
    ASSERT_TRUE(shell::testing::run_page(c.unit, P));
    EXPECT_FALSE(P.keys_left());
    const std::string all = drawn(P);
    EXPECT_NE(all.find(c.title), std::string::npos);
    // The search starts at 1 to skip the aim heading at position 0; a hit further on would mean it
    // was drawn again.
    EXPECT_EQ(all.find("<めあて>", 1), std::string::npos);  // once, on entry
    // One menu line on entry and one after the page returns.
    EXPECT_EQ(sub_menu_lines(P), 2);
  }
}

}  // namespace
}  // namespace halvoric
