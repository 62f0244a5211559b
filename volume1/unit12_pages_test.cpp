// The pages of units 1 and 2: how many keys each takes and what it draws last, the June
// calendar, and the pen width the pages leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "volume1/testing/test_pages.h"
#include "volume1/unit1_pages.h"
#include "volume1/unit2_pages.h"

namespace volume1 {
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

TEST(JuneCalendar, CellsAndColours) {
  platform::Headless P;  // stops at the first key wait, with the calendar complete
  EXPECT_FALSE(testing::run_page(show_calendar_page, P));

  // The title box and 42 cells of the colour-13 block, 70 x 50 from (722, 70).
  int cells = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"x1", 722}, {"y1", 10}, {"x2", 882}, {"y2", 60}, {"border", 3}, {"fill", 11}, {"pen", 5}}))
      ++cells;
    if (e.matches("fill", {{"border", 13}, {"fill", 13}})) {
      const float x = e.num("x1"), y = e.num("y1");
      EXPECT_EQ(e.num("x2") - x, 70);
      EXPECT_EQ(e.num("y2") - y, 50);
      EXPECT_EQ(static_cast<int>(x - 722) % 70, 0);
      EXPECT_EQ(static_cast<int>(y - 70) % 50, 0);
      ++cells;
    }
  }
  EXPECT_EQ(cells, 1 + 42);

  // Each cell's text, read back by the column and row its glyphs fall in.
  std::string grid[6][7];
  int colour[6][7] = {};
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.x < 722 || g.y < 70 || g.y >= 370) continue;
    const int column = static_cast<int>(g.x - 722) / 70, row = static_cast<int>(g.y - 70) / 50;
    grid[row][column] += g.s;
    colour[row][column] = g.colour;
  }
  const char* names[7] = {"月", "火", "水", "木", "金", "土", "日"};
  for (int column = 0; column < 7; ++column) EXPECT_EQ(grid[0][column], names[column]);
  for (int row = 1; row <= 5; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int day = 7 * (row - 1) + column + 1 - 2;
      SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column + 1));
      EXPECT_EQ(grid[row][column], day >= 1 && day <= 30 ? std::to_string(day) : "");
    }
  }
  for (int row = 0; row <= 5; ++row) {
    for (int column = 0; column < 7; ++column) {
      if (grid[row][column].empty()) continue;
      EXPECT_EQ(colour[row][column], column == 5 ? 3 : column == 6 ? 5 : 0) << grid[row][column];
    }
  }
}

TEST(JuneCalendar, EachSevenFillsTheGapBeforeItsDayWord) {
  // Up to the key wait after the second "7".
  platform::Headless P{repeat("k", 7)};
  EXPECT_FALSE(testing::run_page(show_calendar_page, P));
  std::vector<Glyph> sevens, before, after;
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.s == "7" && g.colour == 3) sevens.push_back(g);
    if (g.s == "り" && g.y >= 340) before.push_back(g);  // "…より"
    if (g.s == "日" && g.x > 66 && (g.y == 340 || g.y == 390)) after.push_back(g);
  }
  ASSERT_EQ(sevens.size(), 2u);
  // "x日より" 7 "日前、" on y 340 and "…x日より" 7 "日後、" on y 390: each 7 takes the
  // 27 pixels between the end of "より" and the day word.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sevens[i].y, 340 + 50 * i);
    EXPECT_EQ(sevens[i].x, before[i].x + 34);
    bool followed = false;
    for (const Glyph& g : after) followed |= g.y == sevens[i].y && g.x == sevens[i].x + 27;
    EXPECT_TRUE(followed);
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
}  // namespace volume1
