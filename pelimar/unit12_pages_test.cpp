// The pages of units 1 and 2: how many keys each takes and what it draws last, where their
// rows and drills stand, and the pen width the pages leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit1/pages.h"
#include "pelimar/unit2/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;
using testing::PageCase;
using testing::repeat;

// A drill shown once: its key wait, then 1 at the next-step prompt.
const std::string kOneProblem = "k1\r";

TEST(Unit12Pages, TakeTheirKeysAndEndOnTheirLastText) {
  const PageCase cases[] = {
      {"calendar", show_calendar_page, repeat("k", 15), "6月16日", 5, 590},
      {"equations", show_equation_page, repeat("k", 11), "という。", 0, 530},
      {"quadratic equations", show_quadratic_equation_page, repeat("k", 9), "x2-x-2=0", 3, 510},
      {"linear substitution", show_linear_substitution_page, repeat("k", 17),
       "x=2 (1次方程式の解は1個)", 5, 150},
      {"quadratic substitution", show_quadratic_substitution_page, repeat("k", 18),
       "教科書P68 問1　をしなさい。", 8, 570},
      {"問1", show_q1_answer_page, "k", "解は 2と3", 5, 390},
      {"summary", show_summary_page, repeat("k", 3), "ある。", 0, 470},
      {"ax^2-b=0", show_square_root_drills_page, repeat(kOneProblem, 5) + "kkkk",
       "教科書P69 問2　をしなさい。", 7, 320},
      {"問2", show_q2_answer_page, "k", "x=±10", 5, 570},
      {"a√b", show_root_drills_page, repeat(kOneProblem, 3) + "kkkk", "x=±22", 3, 350},
      {"fractions", show_fraction_drills_page, repeat(kOneProblem, 2) + "k",
       "教科書P69 問3　をしなさい。", 3, 450},
      // The numerator of the closing fraction is drawn last, 10 above the line.
      {"問3", show_q3_answer_page, "k", "=±32", 5, 300},
  };
  for (const PageCase& c : cases) testing::expect_page_takes_its_keys(c, 0, true);

}

TEST(Unit12Pages, OnlyTheHeadingIsShownBeforeTheFirstKey) {
  struct Case {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string heading;
  };
  const Case cases[] = {
      {"問1", show_q1_answer_page, "問1 解答"},
      {"問2", show_q2_answer_page, "問2 解答"},
      {"問3", show_q3_answer_page, "問3 解答"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P;
    EXPECT_FALSE(testing::run_page(c.page, P));
    std::string drawn;
    for (const Glyph& g : testing::page_glyphs(P)) drawn += g.s;
    EXPECT_EQ(drawn, c.heading);
  }
}

// Where rows land: saved places, second columns, offsets from the end of a text.
TEST(Unit12Pages, RowsStandWhereTheLineCursorPutsThem) {
  struct Case {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string keys;
    std::string glyph;  // the first glyph of the row
    int colour;
    float y;
    float x;
  };
  const Case cases[] = {
      // Page ②, second screen: "⑨(x-7)(x+7)=207" ends at 461; its rearranged form starts 44
      // further, at 505, and ends at 723; the kind starts 44 after that. The next line
      // follows the ⑨ line.
      {"equations ⑨ kind", show_equation_page, repeat("k", 11), "(", 5, 270, 767},
      {"equations next line", show_equation_page, repeat("k", 11), "③", 0, 330, 44},
      {"equations line after", show_equation_page, repeat("k", 11), "⑧", 0, 390, 44},
      // Page ④: the substitution of 1 goes on in the second column at x 660.
      {"linear ② heading", show_linear_substitution_page, repeat("k", 17), "②", 3, 510, 40},
      {"linear ② right side", show_linear_substitution_page, repeat("k", 17), "右", 0, 210, 660},
      {"linear ③ heading", show_linear_substitution_page, repeat("k", 17), "③", 3, 390, 660},
      {"quadratic ② heading", show_quadratic_substitution_page, repeat("k", 18), "②", 7, 450, 44},
      {"quadratic ③ heading", show_quadratic_substitution_page, repeat("k", 18), "③", 7, 330, 704},
      {"summary heading", show_summary_page, "kkk", "<", 3, 30, 91},
      {"summary statement 3", show_summary_page, "kkk", "3", 0, 470, 36},
      {"問3 (3)", show_q3_answer_page, "k", "3", 3, 90, 507},
      {"問1 x=4", show_q1_answer_page, "k", "④", 3, 450, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(testing::run_page(c.page, P));
    bool found = false;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.s != c.glyph || g.colour != c.colour || g.y != c.y) continue;
      EXPECT_EQ(g.x, c.x);
      found = true;
      break;
    }
    EXPECT_TRUE(found);
  }
}

// Where each drill of unit 2 stands: its band wipe, its numbered problem line and its answer
// box, one problem each.
TEST(Unit12Pages, DrillsStandInTheirBands) {
  struct Drill {
    const char* label;
    float x, y;                   // the problem line
    float wipe_x, wipe_y, wipe_h;  // the band wipe, 1320 wide
    float box_x, box_y, box_h;     // the answer box, 176 wide, 13 or 23 above the "x=" line
  };
  struct Page {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string keys;
    std::vector<Drill> drills;
  };
  const Page pages[] = {
      {"ax^2-b=0",
       show_square_root_drills_page,
       repeat(kOneProblem, 5) + "kkkk",
       {{"①", 44, 110, 0, 110, 1300, 245, 177, 70},
        {"②", 44, 290, 0, 290, 1300, 245, 357, 70},
        {"③", 44, 470, 0, 470, 1300, 245, 537, 70},
        {"④", 528, 310, 528, 300, 1300, 729, 377, 70},
        {"⑤", 528, 470, 528, 460, 1300, 729, 537, 70}}},
      {"a√b",
       show_root_drills_page,
       repeat(kOneProblem, 3) + "kkkk",
       {{"⑦", 44, 110, 0, 110, 1300, 245, 177, 70},
        {"⑧", 44, 290, 0, 290, 1300, 245, 357, 70},
        {"⑨", 44, 470, 0, 470, 1300, 245, 537, 70}}},
      {"fractions",
       show_fraction_drills_page,
       repeat(kOneProblem, 2) + "k",
       {{"⑪", 44, 110, 0, 80, 1500, 201, 187, 90}, {"⑫", 44, 350, 0, 320, 1300, 201, 427, 90}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    platform::Headless P{p.keys};
    ASSERT_TRUE(testing::run_page(p.page, P));
    std::vector<testing::LogEntry> wipes, boxes;
    for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
      const float w = e.num("x2") - e.num("x1");
      if (w == 1320 && e.matches("fill", {{"border", 15}, {"fill", 15}})) wipes.push_back(e);
      if (w == 176 && e.matches("fill", {{"border", 3}, {"fill", 13}})) boxes.push_back(e);
    }
    // Each problem draws its box twice: empty, then with the answer.
    ASSERT_EQ(wipes.size(), p.drills.size());
    ASSERT_EQ(boxes.size(), 2 * p.drills.size());
    for (std::size_t i = 0; i < p.drills.size(); ++i) {
      const Drill& d = p.drills[i];
      SCOPED_TRACE(d.label);
      EXPECT_EQ(wipes[i].num("x1"), d.wipe_x);
      EXPECT_EQ(wipes[i].num("y1"), d.wipe_y);
      EXPECT_EQ(wipes[i].num("y2") - d.wipe_y, d.wipe_h);
      for (const testing::LogEntry& box : {boxes[2 * i], boxes[2 * i + 1]}) {
        EXPECT_EQ(box.num("x1"), d.box_x);
        EXPECT_EQ(box.num("y1"), d.box_y);
        EXPECT_EQ(box.num("y2") - d.box_y, d.box_h);
      }
      bool found = false;
      for (const Glyph& g : testing::page_glyphs(P)) {
        if (g.s != d.label) continue;
        EXPECT_EQ(g.x, d.x);
        EXPECT_EQ(g.y, d.y);
        found = true;
      }
      EXPECT_TRUE(found);
    }
  }
}

TEST(Unit12Pages, PenWidthFiveStaysAfterThePagesThatSetIt) {
  struct Case {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string keys;
    int pen;
  };
  const Case cases[] = {
      {"calendar", show_calendar_page, repeat("k", 15), 5},
      {"ax^2-b=0", show_square_root_drills_page, repeat(kOneProblem, 5) + "kkkk", 5},
      {"a√b", show_root_drills_page, repeat(kOneProblem, 3) + "kkkk", 3},
      {"問2", show_q2_answer_page, "k", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(testing::run_page(c.page, P));
    EXPECT_EQ(P.pen_width(), c.pen);
  }
}

}  // namespace
}  // namespace pelimar
