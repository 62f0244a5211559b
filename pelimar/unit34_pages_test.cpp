// The pages of units 3 and 4: how many keys each takes, what it draws last, and which
// sub-menu item opens it.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "tools/replay/replay.h"
#include "pelimar/program.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit3/pages.h"
#include "pelimar/unit4/pages.h"
#include "pelimar/units.h"

namespace pelimar {
namespace {

using testing::Glyph;
using testing::PageCase;
using testing::repeat;

// The keys of one problem per drill.
const std::string kRootForm = repeat("k1\r", 5) + "kkkk";
const std::string kWholeRoot = "kkkkkk1\rkkkkkk";
const std::string kFillIn = "kkkkkkkk1\rkkkkkkkk1\rkkkkkkkkkkkk1\r";
const std::string kSolving = "kkkkkkkkk1\rkkkkkkkkkkkk1\rk";

TEST(Unit34Pages, TakeTheirKeysAndEndOnTheirLastText) {
  const PageCase cases[] = {
      {"x=a±√b", show_root_form_drills_page, kRootForm, "教科書P70 問5　をしなさい。", 7, 380},
      {"問5", show_q5_answer_page, "k", "x=5±22", 5, 570},
      {"x=a±b", show_whole_root_drill_page, kWholeRoot, "教科書P70 問4　をしなさい。", 7, 570},
      {"問4", show_q4_answer_page, "kkkk", "x=9,1", 5, 580},
      {"完平", show_area_fill_in_page, kFillIn, "の半分の2乗を両辺にたす。", 5, 560},
      {"方程式", show_completing_square_drills_page, kSolving, "教科書P71 問6　をしなさい。", 6, 570},
      {"問6", show_q6_answer_page, "k", "x=5±41", 5, 460},
      // The numerator of the closing fraction is drawn last, 10 above the line.
      {"練習問題1", show_exercise1_answer_page, "", "x=±211", 5, 380},
      {"練習問題2", show_exercise2_answer_page, "", "x=3±7", 5, 330},
      {"練習問題3", show_exercise3_answer_page, "", "x=-1±3", 5, 390},
  };
  for (const PageCase& c : cases) testing::expect_page_takes_its_keys(c, 17);

}

TEST(Unit34Pages, WorkedAnswersShowOnlyTheirHeadingBeforeTheFirstKey) {
  struct Case {
    void (*page)(shell::Lesson&);
    const char* heading;
    int colour;
  };
  for (const Case& c :
       {Case{show_q5_answer_page, "問5 解答", 7}, Case{show_q4_answer_page, "問4 解答", 7},
        Case{show_q6_answer_page, "問6 解答", 3}}) {
    SCOPED_TRACE(c.heading);
    platform::Headless P;
    EXPECT_FALSE(testing::run_page(c.page, P));
    std::string drawn;
    for (const Glyph& g : testing::page_glyphs(P)) {
      drawn += g.s;
      EXPECT_EQ(g.colour, c.colour);
    }
    EXPECT_EQ(drawn, c.heading);
  }
}

// Each item of the two sub-menus opens its own page: its heading is drawn, and the unit
// still ends on its last item.
TEST(Unit34Pages, SubMenuItemsOpenTheirPages) {
  struct Case {
    const char* unit;
    const char* item;
    std::string keys;
    const char* heading;  // its glyphs, as drawn
    const shell::SubMenu& menu;
  };
  const Case cases[] = {
      {"3", "1", kRootForm, "課1 次の", kUnit3Menu},
      {"3", "2", "k", "問5 解答", kUnit3Menu},
      {"3", "3", kWholeRoot, "課2 次の方程式を解きなさい。", kUnit3Menu},
      {"3", "4", "kkkk", "問4 解答", kUnit3Menu},
      {"4", "1", kFillIn, "課1 次の", kUnit4Menu},
      {"4", "2", kSolving, "課2 方程式を解きなさい。", kUnit4Menu},
      {"4", "3", "k", "問6 解答", kUnit4Menu},
      {"4", "4", "", "練習問題① 解答", kUnit4Menu},
      {"4", "5", "", "練習問題② 解答", kUnit4Menu},
      {"4", "6", "", "練習問題③ 解答", kUnit4Menu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + "-" + c.item);
    platform::Headless P{std::string(c.unit) + "\r" + c.item + "\r" + c.keys +
                         shell::testing::typed(c.menu.exit()) + "8\r"};
    EXPECT_EQ(replay::run(run_pelimar, P).state, replay::State::Exit);
    std::string glyphs;
    for (const Glyph& g : testing::page_glyphs(P)) glyphs += g.s;
    EXPECT_NE(glyphs.find(c.heading), std::string::npos);
  }
}

}  // namespace
}  // namespace pelimar
