// The fixed worked pages: which areas each wipes between its key waits, where their
// landmarks stand, that nothing of a left column reaches into the right one, and the worked
// answer (2) of the method page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/pages/page.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"
#include "tools/replay/replay.h"
#include "halvoric/program.h"
#include "halvoric/testing/test_formula.h"
#include "halvoric/unit1/pages.h"
#include "halvoric/unit2/pages.h"
#include "halvoric/unit3/pages.h"
#include "halvoric/unit4/pages.h"

namespace halvoric {
namespace {

namespace pages = shell::testing;
using pages::Glyph;

using Page = void (*)(shell::Lesson&);

struct NamedPage {
  const char* name;
  Page page;
  int keys;            // the key waits it has
  bool two_columns;    // a left column that ends before a right one at x 600
};

const NamedPage kPages[] = {
    {"問1", show_q1_answers_page, 0, false},
    {"問2", show_q2_answers_page, 1, true},
    {"問3", show_q3_answers_page, 0, true},
    {"問4", show_q4_answers_page, 0, true},
    {"問5", show_q5_answers_page, 1, true},
    {"問6", show_q6_answers_page, 0, true},
    {"説明しよう", show_dividing_both_sides_page, 5, true},
    {"練習問題1", show_exercise_answers_1_page, 3, true},
    {"練習問題2", show_exercise_answers_2_page, 3, true},
    {"三つの方法", show_three_methods_page, 22, false},
    {"解答例", show_method_answers_page, 6, false},
    {"まとめ", show_method_summary_page, 6, false},
};

std::string keys(int n) { return std::string(static_cast<std::size_t>(n), 'k'); }

// The page's wipes ("x1 y1 x2 y2") and key presses ("k"), in order; the key-wait banner's own
// wipe is left out.
std::string wipes_and_keys(const platform::Headless& P) {
  std::string out;
  for (const platform::testing::LogEntry& e : platform::testing::parsed_log(P)) {
    std::string item;
    if (e.kind == "key") {
      item = "k";
    } else if (e.matches("fill", {{"fill", 15}})) {
      const float x1 = e.num("x1"), y1 = e.num("y1"), x2 = e.num("x2"), y2 = e.num("y2");
      if (x1 == 0 && y1 == 657 && x2 == 400 && y2 == 693) continue;
      item = platform::format_number(x1) + " " + platform::format_number(y1) + " " +
             platform::format_number(x2) + " " + platform::format_number(y2);
    } else {
      continue;
    }
    out += (out.empty() ? "" : " | ") + item;
  }
  return out;
}

TEST(WorkedPages, WipeTheirAreasBetweenTheirKeys) {
  const std::string page_1500 = "0 0 1760 1500", left_1500 = "0 0 600 1500";
  const std::string page_1300 = "0 0 1320 1300", left_1300 = "0 0 600 1300",
                    right_1300 = "600 0 1200 1300";
  const std::string page_1800 = "0 0 1760 1800";
  std::string three_methods = page_1800;
  for (int i = 0; i < 22; ++i) three_methods += " | k";
  const std::string expected[] = {
      page_1500,
      page_1500 + " | k | " + left_1500,
      page_1500,
      page_1500,
      page_1500 + " | k | " + left_1500,
      page_1500,
      page_1500 + " | k | k | k | k | k",
      page_1300 + " | k | k | " + left_1300 + " | k | " + right_1300,
      page_1300 + " | k | k | " + left_1300 + " | k | " + right_1300,
      three_methods,
      page_1300 + " | k | k | k | k | k | " + page_1300 + " | k",
      page_1800 + " | k | k | k | " + page_1800 + " | k | k | k",
  };
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    SCOPED_TRACE(kPages[i].name);
    platform::Headless P{keys(kPages[i].keys)};
    ASSERT_TRUE(pages::run_page(kPages[i].page, P));
    EXPECT_EQ(wipes_and_keys(P), expected[i]);
  }
}

// True when the page went back to its sub-menu: the run drew the unit's sub-menu line once
// more than entering the unit alone does.
bool back_at_sub_menu(const platform::Headless& P, const std::string& unit) {
  platform::Headless entered{unit + "\r"};
  replay::run(halvoric::run_halvoric, entered);
  return shell::testing::sub_menu_lines(P) > shell::testing::sub_menu_lines(entered);
}

// Each page through the whole program: the unit and item that open it, the keys it takes,
// and its last text as drawn: "+", "-", root signs and blanks draw no glyph, "@" draws "±",
// and a stacked fraction draws its denominator before its numerator, 10 above the line.
TEST(WorkedPages, OpenFromTheirSubMenusTakeTheirKeysAndEndOnTheirLastText) {
  struct Case {
    const char* name;
    const char* unit;
    const char* item;
    int keys;
    const char* last;
    int colour;
    float y;
  };
  const Case cases[] = {
      {"問1", "1", "3", 0, "x=-4,-2", 5, 240},
      {"問2", "1", "5", 1, "x=8,-1", 5, 450},
      {"問3", "1", "7", 0, "x=0,27", 5, 550},
      {"問4", "1", "9", 0, "x=-7", 5, 440},
      {"問5", "2", "2", 1, "x=0,2", 5, 600},
      {"問6", "2", "4", 0, "x=4,5", 5, 340},
      {"説明しよう", "2", "5", 5, "3xでわるのは、0でわることになる。", 5, 510},
      {"練習問題1", "3", "1", 3, "x=-3,1", 5, 540},
      {"練習問題2", "3", "2", 3, "x=4,2", 5, 390},
      {"三つの方法", "4", "1", 22, "気づきをまとめよう。", 7, 620},
      {"解答例", "4", "2", 6, "x=-21", 5, 550},
      {"まとめ", "4", "3", 6, "x2+18x+3=0…xの係数が大きい", 0, 490},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string open = std::string(c.unit) + "\r" + c.item + "\r";
    platform::Headless P{open + keys(c.keys)};
    EXPECT_EQ(replay::run(halvoric::run_halvoric, P).state, replay::State::Waiting);
    EXPECT_TRUE(back_at_sub_menu(P, c.unit));
    Glyph last;
    EXPECT_TRUE(pages::last_text(P, &last).ends_with(c.last)) << pages::last_text(P);
    EXPECT_EQ(last.colour, c.colour);
    EXPECT_EQ(last.y, c.y);

    if (c.keys == 0) continue;
    platform::Headless short_of_one{open + keys(c.keys - 1)};
    replay::run(halvoric::run_halvoric, short_of_one);
    EXPECT_FALSE(back_at_sub_menu(short_of_one, c.unit)) << "the page needs its last key";
  }
}

// A glyph that shows a page's own place (a label column, a line continued where another
// text ended, a column placed from a drawn width), and the key press that reveals it.
TEST(WorkedPages, LandmarksStandWhereTheirLinesLeadThem) {
  struct Case {
    const char* name;
    Page page;
    int key;  // it appears after this many key presses, not before
    const char* glyph;
    float x, y;
    int colour;
  };
  const Case cases[] = {
      // Labels right of the heading, on its line; roots 220 right of them and 70 lower.
      {"問1 (1)", show_q1_answers_page, 0, "(", 308, 30, 3},
      {"問1 roots", show_q1_answers_page, 0, "2", 528 + 59, 100, 5},
      // The factor equations continue right after the label.
      {"問1 line", show_q1_answers_page, 0, "2", 389 + 54, 30, 0},
      // (4) on the line of (2); its single root 40 right of the line column.
      {"問5 (4)", show_q5_answers_page, 0, "4", 627, 340, 3},
      {"問5 x=4", show_q5_answers_page, 0, "4", 721 + 59, 540, 5},
      {"問3 x=0,7/2", show_q3_answers_page, 0, "0", 201 + 59, 560, 5},
      {"問4 x=-7", show_q4_answers_page, 0, "7", 121 + 86, 440, 5},
      // " だから" right where "x=0のとき3x=0" ends at x 901, after its blank.
      {"だから", show_dividing_both_sides_page, 4, "だ", 928, 460, 0},
      {"正しくない", show_dividing_both_sides_page, 1, "正", 80, 360, 3},
      {"両辺を3でわって", show_dividing_both_sides_page, 3, "両", 640, 130, 3},
      // The first label of the right column level with the boxed heading on screens 1 and 3;
      // the first line of (10) after its wider label.
      {"練習問題1 (4)", show_exercise_answers_1_page, 1, "4", 627, 30, 3},
      {"練習問題1 (9)", show_exercise_answers_1_page, 3, "9", 627, 30, 3},
      {"練習問題1 (10)", show_exercise_answers_1_page, 3, "2", 708, 340, 0},
      {"練習問題2 (3)", show_exercise_answers_2_page, 1, "3", 627, 90, 3},
      {"練習問題2 x=4,2", show_exercise_answers_2_page, 3, "4", 681 + 59, 390, 5},
      // The right column 114 right of where " x^2+4x-5=0" ends (x 346): ③ at 460, the
      // result of ② 40 further on, level with the equation, "a=" 88 further on.
      {"③", show_three_methods_page, 11, "③", 460, 190, 3},
      {"② result", show_three_methods_page, 10, "1", 500 + 59, 130, 5},
      {"1,b= after a=", show_three_methods_page, 12, "1", 548 + 59, 240, 3},
      {"②", show_three_methods_page, 3, "②", 40, 290, 3},
      // The note from 40 past the end of the result.
      {"note", show_three_methods_page, 22, "気", 694, 620, 7},
      {"(3) at the top", show_method_answers_page, 3, "3", 507, 30, 0},
      {"(6) beside itself", show_method_answers_page, 6, "2", 441, 460, 0},
      {"(5) at the top", show_method_answers_page, 5, "5", 57, 20, 0},
      {"methods", show_method_summary_page, 0, "①", 176, 90, 3},
      {"因数分解できない", show_method_summary_page, 4, "因", 121, 150, 0},
      {"the lowest row", show_method_summary_page, 6, "大", 0, 490, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto shown_after = [&](int presses) {
      platform::Headless P{keys(presses)};
      pages::run_page(c.page, P);
      const std::vector<Glyph> g = pages::page_glyphs(P);
      return std::any_of(g.begin(), g.end(), [&](const Glyph& q) {
        return q.s == c.glyph && (c.x == 0 || q.x == c.x) && q.y == c.y && q.colour == c.colour;
      });
    };
    EXPECT_TRUE(shown_after(c.key));
    if (c.key > 0) {
      EXPECT_FALSE(shown_after(c.key - 1));
    }
  }
}


// Before the first key an exercise page shows its two boxes alone: the title at the line
// column and the set's number 10 to its right.
TEST(WorkedPages, ExercisePagesShowTheirBoxedHeadingAloneFirst) {
  struct Case {
    Page page;
    const char* number;
  };
  for (const Case& c :
       {Case{show_exercise_answers_1_page, "1"}, Case{show_exercise_answers_2_page, "2"}}) {
    SCOPED_TRACE(c.number);
    platform::Headless P;
    EXPECT_FALSE(pages::run_page(c.page, P));
    using Box = std::array<float, 6>;  // x1, y1, x2, y2, border, fill
    std::vector<Box> boxes;
    for (const platform::testing::LogEntry& e : platform::testing::log_entries(P, "fill")) {
      if (e.num("fill") != 15 && e.num("y1") < 600)
        boxes.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2"), e.num("border"), e.num("fill")});
    }
    EXPECT_EQ(boxes, (std::vector<Box>{{121, 30, 481, 76, 3, 13}, {491, 30, 531, 74, 4, 3}}));
    std::string title;
    for (const Glyph& g : pages::page_glyphs(P)) {
      if (g.colour == 5 && g.y == 31) {
        title += g.s;
      } else {
        EXPECT_EQ(g.s, c.number);
        EXPECT_EQ(g.colour, 13);
        EXPECT_EQ(g.y, 30);
      }
    }
    EXPECT_EQ(title, "練習問題");
  }
}

// Every glyph left of x 600 ends before it, even at the widest advance (34): no text of a
// left column reaches into the right one, and the left-column wipes take all of it.
TEST(WorkedPages, LeftColumnsEndBeforeTheRightOne) {
  for (const NamedPage& p : kPages) {
    if (!p.two_columns) continue;
    SCOPED_TRACE(p.name);
    platform::Headless P{keys(p.keys)};
    ASSERT_TRUE(pages::run_page(p.page, P));
    for (const Glyph& g : pages::page_glyphs(P)) {
      if (g.x >= 600) continue;
      EXPECT_LE(g.x + 34, 600) << g.s << " at " << g.x << "," << g.y;
    }
  }
}

// The log entries of `text` drawn alone at (x, y) in `colour` on a fresh page.
std::vector<std::string> drawing_of(float x, float y, int colour, std::string_view text) {
  platform::Headless Q;
  shell::Lesson L{Q};
  shell::text_step(L, x, y, static_cast<float>(colour), text);
  return Q.log();
}

bool contains_run(const std::vector<std::string>& log, const std::vector<std::string>& run) {
  return std::search(log.begin(), log.end(), run.begin(), run.end()) != log.end();
}

TEST(WorkedPages, MethodAnswerTwoIsOneConsistentFactoring) {
  const std::string equation = "x^2-x-6=0", factors = "(x-3)(x+2)=0", roots = "x=3,-2";
  EXPECT_TRUE(testing::same_equation(equation, factors));
  // Each root zeroes the equation and a factor of its own: x-3 and x+2.
  const std::vector<double> r = testing::roots_of(roots);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(testing::evaluate(equation, r[0]), 0);
  EXPECT_EQ(testing::evaluate(equation, r[1]), 0);
  EXPECT_EQ(testing::evaluate("x-3", r[0]), 0);
  EXPECT_EQ(testing::evaluate("x+2", r[1]), 0);

  // The page draws exactly these three rows, in the places of answer (2).
  platform::Headless P{keys(2)};
  pages::run_page(show_method_answers_page, P);
  EXPECT_TRUE(contains_run(P.log(), drawing_of(84, 380, 0, equation)));
  EXPECT_TRUE(contains_run(P.log(), drawing_of(84, 430, 0, factors)));
  EXPECT_TRUE(contains_run(P.log(), drawing_of(84, 480, 5, roots)));
}

}  // namespace
}  // namespace halvoric
