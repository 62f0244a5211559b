// The header of the review units' pages and the number box heading a column.
#include "dunsetra/review_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::parse_entry;

// The header's two boxes: {x1, y1, x2, y2} of the title box and of the number box, and the
// line cursor it leaves.
TEST(ReviewHeader, BoxesAndCursorForEveryPage) {
  struct Case {
    int unit, page, screen;
    float title_x, number_x, number_y, number_h, XI0, XI1;
    int pen;  // of the box borders, from start-up width 3
    const char* number;
  };
  // number_x is title_x + 360 + 20, so a title at 94 puts the number at 474. Unit 5 page 2 is the
  // exception: its number box stands at (40, 80), under the title.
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
    // A new platform for each case starts with an empty log and pen width 3, so the width 5 set by
    // one page can't reach the next case.
    platform::Headless P;
    shell::Lesson L{P};
    review_header(L, c.unit, c.page, c.screen);
    const std::vector<std::string> fills = platform::testing::log_lines(P, "fill");
    // The order is the wipe, the title box, the number box. This is an ASSERT because the checks
    // below index all three.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_TRUE(parse_entry(fills[0]).matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 1320}, {"y2", 1300}, {"border", 15}, {"fill", 15}}))
        << fills[0];
    const std::string pen = " pen=" + std::to_string(c.pen);
    // The boxes are compared as whole log lines, so a changed pen width fails here too; the wipe
    // above is matched only on the fields named.
    EXPECT_EQ(fills[1], "fill x1=" + platform::format_number(c.title_x) + " y1=30 x2=" + platform::format_number(c.title_x + 360) +
                            " y2=78 border=3 fill=13" + pen);
    EXPECT_EQ(fills[2], "fill x1=" + platform::format_number(c.number_x) + " y1=" + platform::format_number(c.number_y) + " x2=" +
                            platform::format_number(c.number_x + 40) + " y2=" + platform::format_number(c.number_y + c.number_h) +
                            " border=4 fill=3" + pen);
    EXPECT_EQ(L.XI0, c.XI0);
    EXPECT_EQ(L.XI1, c.XI1);
    // The cursor is left on the number box and not on the title: for unit 5 page 1, XI2 is 474 +
    // 40 = 514.
    EXPECT_EQ(L.XI2, c.number_x + 40);
    EXPECT_EQ(L.YI1, c.number_y);
    const std::string title = c.unit == 5 ? "学びをたしかめよう" : "学びを身につけよう";
    std::string drawn;
    // Joined in drawing order, the glyphs must spell the title and then the number, with nothing
    // before, between or after.
    for (const t::Glyph& g : t::page_glyphs(P)) drawn += g.s;
    EXPECT_EQ(drawn, title + c.number);
  }
}

TEST(ReviewHeader, NumberBoxHeadingAColumnAlone) {
  platform::Headless P;
  shell::Lesson L{P};
  // `screen` is left at its default of 1. This page's row sets no pen width, hence pen=3 below.
  review_header(L, 6, 4);
  column_number_box(L, 680, "5", 48);
  // The column's box is drawn after the header, so the last fill and the last glyph belong to it.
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
  // One page past each unit's last, a unit with no table, and page 0. Page 8 is illegal only for
  // unit 5.
  for (auto [unit, page] : {std::pair{5, 8}, std::pair{6, 9}, std::pair{4, 1}, std::pair{5, 0}}) {
    try {
      review_header(L, unit, page);
      // Reached only if the call returns; it records the failure and lets the remaining pairs run.
      ADD_FAILURE() << unit << " " << page;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.number, rt::kIllegalCall);
    }
  }
}

}  // namespace
}  // namespace dunsetra
