/*
 * Draws arrows on a headless surface and compares the logged segments with worked coordinates. The
 * table test covers the three head placements and the order of the lines, which shows in the
 * picture where strokes overlap. The other tests take the edge cases: no shaft at all, and a head
 * longer than its shaft.
 */
#include "shell/figures/arrow.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_entries;
using platform::testing::LogEntry;
using platform::testing::log_segments;

using shell::ArrowHeads;

// The shaft's start is (x0, y0) and its end (x, y).
struct Arrow {
  float x0, y0, x, y;
  ArrowHeads heads;
};

// The arrow in colour 7.
void draw(shell::Lesson& L, const Arrow& a, float head) {
  shell::draw_arrow(L, {a.x0, a.y0}, {a.x, a.y}, a.heads, head, 7);
}

struct Case {
  const char* name;
  Arrow arrow;
  std::vector<std::vector<float>> lines;  // x1, y1, x2, y2 in drawing order
};

// With head 8 and the tip at (135, 200), the barbs start 8 back, at x = 127, and 8/2 = 4 to either
// side, at y = 204 and 196. A tip at the other end reverses the direction, so there the barb at y
// = 196 comes first.
TEST(DrawArrow, LinesInOrder) {
  const std::vector<Case> cases = {
      {"double arrow to the right",
       {100, 200, 135, 200, ArrowHeads::kOnBoth},
       {{135, 200, 100, 200}, {108, 196, 100, 200}, {108, 204, 100, 200},
        {100, 200, 135, 200}, {127, 204, 135, 200}, {127, 196, 135, 200}}},
      {"double arrow downwards",
       {300, 100, 300, 135, ArrowHeads::kOnBoth},
       {{300, 135, 300, 100}, {304, 108, 300, 100}, {296, 108, 300, 100},
        {300, 100, 300, 135}, {296, 127, 300, 135}, {304, 127, 300, 135}}},
      {"one head on the end point",
       {100, 200, 135, 200, ArrowHeads::kOnEnd},
       {{100, 200, 135, 200}, {127, 204, 135, 200}, {127, 196, 135, 200}}},
      {"one head on the start point",
       {100, 200, 135, 200, ArrowHeads::kOnStart},
       {{135, 200, 100, 200}, {108, 196, 100, 200}, {108, 204, 100, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P;
    shell::Lesson L{P};
    P.set_pen_width(5);
    draw(L, c.arrow, 8);
    const auto got = log_segments(P);
    // Must stop the test on a mismatch: the loop below indexes the expected lines by the number
    // drawn.
    ASSERT_EQ(got.size(), c.lines.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(got[i].x1, c.lines[i][0], 1e-4);
      EXPECT_NEAR(got[i].y1, c.lines[i][1], 1e-4);
      EXPECT_NEAR(got[i].x2, c.lines[i][2], 1e-4);
      EXPECT_NEAR(got[i].y2, c.lines[i][3], 1e-4);
    }
    for (const LogEntry& e : log_entries(P, "line")) {
      EXPECT_EQ(e.num("c"), 7);
      EXPECT_EQ(e.num("pen"), 5);  // the caller's width, untouched
    }
    EXPECT_EQ(P.pen_width(), 5);
  }
}

TEST(DrawArrow, EqualPointsDrawNothing) {
  platform::Headless P;
  shell::Lesson L{P};
  draw(L, {100, 200, 100, 200, ArrowHeads::kOnBoth}, 8);  // no direction: no division by zero, no NaN reaches the surface
  EXPECT_TRUE(P.log().empty());
}

TEST(DrawArrow, HeadLongerThanTheShaftReachesPastTheTail) {
  platform::Headless P;
  shell::Lesson L{P};
  draw(L, {100, 200, 110, 200, ArrowHeads::kOnEnd}, 30);
  const auto got = log_segments(P);
  // The shaft is entry 0, so got[1] is the first barb.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].x1, 80);  // 30 back from the tip at 110, beyond the tail at 100
  // Half the head to the side: 200 + 30/2.
  EXPECT_EQ(got[1].y1, 215);
}

}  // namespace
