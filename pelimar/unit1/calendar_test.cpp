// Unit 1 page ①: the June calendar's cells and colours, and the sevens of its problem text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;
using testing::repeat;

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

}  // namespace
}  // namespace pelimar
