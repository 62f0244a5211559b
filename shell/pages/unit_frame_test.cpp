// A unit's frame: its aim screen and the sub-menu loop that runs its pages.
#include "shell/pages/unit_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace shell {
namespace {

// The pages record that they ran.
std::vector<int> ran;
void page1(Lesson&) { ran.push_back(1); }
void page2(Lesson&) { ran.push_back(2); }
void page3(Lesson&) { ran.push_back(3); }

// Sub-menu lines drawn: the line's first item, "①" at (32, 666).
int sub_menu_lines(const platform::Headless& P) { return testing::sub_menu_lines(P, 32, "①"); }

TEST(SubMenuLoop, RunsChosenPagesUntilTheLastItem) {
  struct Case {
    const char* keys;
    std::vector<int> pages;
    int lines;
  };
  const Case cases[] = {
      {"4\r", {}, 1},
      {"0\r5\r-1\r\r4\r", {}, 5},      // out of range: the line again, nothing else
      {"2\r2\r1\r4\r", {2, 2, 1}, 4},  // the same item twice runs it twice
      {"2.5\r3.0\r8/2\r", {2, 3}, 3},  // whole part chosen; 8/2 is the last item
      {"3.9\r4.5\r4\r", {3}, 3},       // 4.5 is above the items
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ran.clear();
    platform::Headless P{c.keys};
    Lesson L{P};
    sub_menu_loop(L, {" ①a　②b　③c　④終了", page_list<page1, page2, page3>});
    EXPECT_EQ(ran, c.pages);
    EXPECT_EQ(sub_menu_lines(P), c.lines);
    EXPECT_FALSE(P.keys_left());
  }
}

TEST(SubMenuLoop, LeavesThePageOnScreenWhileReading) {
  ran.clear();
  platform::Headless P{"1\r3\r"};
  Lesson L{P};
  sub_menu_loop(L, {" ①a　②b　③終了", page_list<page1, page2>});
  // Only the status band and the answer field are wiped between the choices.
  for (const std::string& e : platform::testing::log_lines(P, "fill")) {
    EXPECT_GE(platform::testing::parse_entry(e).num("y1"), 639) << e;
  }
}

TEST(AimScreen, HeadingAndSentences) {
  platform::Headless P;
  Lesson L{P};
  aim_screen(L, "あ", "い");
  const auto texts = platform::testing::log_entries(P, "text");
  ASSERT_EQ(texts.size(), 7u);  // "<めあて>" and two one-glyph sentences
  EXPECT_EQ(texts[0].num("x"), 44);
  EXPECT_EQ(texts[0].num("y"), 240);
  EXPECT_EQ(texts[0].num("c"), 3);
  EXPECT_EQ(texts[5].num("x"), 76);
  EXPECT_EQ(texts[5].num("y"), 305);
  EXPECT_EQ(texts[6].num("x"), 76);
  EXPECT_EQ(texts[6].num("y"), 370);
  EXPECT_EQ(texts[6].num("c"), 0);
}

}  // namespace
}  // namespace shell
