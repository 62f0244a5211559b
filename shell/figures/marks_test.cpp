/*
 * Checks the ticks and the right-angle mark by drawing them on a headless surface and reading the
 * coordinates, colour and pen width back from its log. Small case structs feed the two draw
 * helpers, which fix the colour at 3 for ticks and 5 for marks. Each test, and each row of a
 * table, starts with a fresh surface and lesson, so the log holds just the drawing under test.
 * Expected positions are worked out by hand with y growing downwards.
 */
#include "shell/figures/marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_entries;
using platform::testing::LogEntry;
using platform::testing::log_segments;
using platform::testing::Segment;

// Filled by position: (ax, ay) is the segment's start and (bx, by) its end. Swapping them reverses
// the direction in which shift and spacing count.
struct TickCase {
  float ax, ay, bx, by, count, spacing, shift, half_length;
};

// The ticks `t` describes, drawn in colour 3.
void draw_ticks(shell::Lesson& L, const TickCase& t) {
  shell::draw_equal_ticks(L, {t.ax, t.ay}, {t.bx, t.by},
                          {.count = t.count, .spacing = t.spacing, .shift = t.shift, .half_length = t.half_length}, 3);
}

// The ends are compared in drawing order, so a tick drawn from its other end fails. The tolerance
// absorbs float rounding.
void expect_segment(const Segment& s, float x1, float y1, float x2, float y2) {
  EXPECT_NEAR(s.x1, x1, 1e-4);
  EXPECT_NEAR(s.y1, y1, 1e-4);
  EXPECT_NEAR(s.x2, x2, 1e-4);
  EXPECT_NEAR(s.y2, y2, 1e-4);
}

TEST(DrawEqualTicks, TheFigurePagesTicks) {
  platform::Headless P;
  shell::Lesson L{P};
  // Pen 5 is set here because the ticks take the current width; the loop below checks that it
  // reached both lines.
  P.set_pen_width(5);
  // Downwards, shifted 10 back: the tick 2 pixels before the midpoint; its first end lies
  // left of the direction of travel (on the screen, to the right of a downward segment).
  draw_ticks(L, {100, 100, 100, 190, 1, 8, -10, 20});
  // To the right, not shifted: 8 pixels beyond the midpoint.
  draw_ticks(L, {100, 200, 190, 200, 1, 8, 0, 20});
  const auto got = log_segments(P);
  ASSERT_EQ(got.size(), 2u);
  expect_segment(got[0], 120, 143, 80, 143);
  expect_segment(got[1], 153, 180, 153, 220);
  for (const LogEntry& e : log_entries(P, "line")) {
    EXPECT_EQ(e.num("c"), 3);
    EXPECT_EQ(e.num("pen"), 5);
  }
}

TEST(DrawEqualTicks, CountAndSpacingRules) {
  struct Case {
    float count, spacing;
    int ticks;
    std::vector<float> centres;  // y of each tick, from a midpoint at y 145
  };
  // With no shift, tick k lies at 145 + k * spacing: spacing 30 gives 175, while 31 is replaced by
  // 8 and gives 153. The count limits replace rather than clamp, so 7 draws one tick and not six.
  const std::vector<Case> cases = {
      {1, 8, 1, {153}},
      {0, 8, 1, {153}},          // 0 draws one
      {-1, 8, 1, {153}},         // out of range: one
      {7, 8, 1, {153}},
      {6, 8, 6, {153, 161, 169, 177, 185, 193}},
      {2.5f, 8, 2, {153, 161}},  // the whole part
      {1, 0, 1, {153}},          // spacing 0 becomes 8
      {1, 31, 1, {153}},         // above 30 becomes 8
      {1, 30, 1, {175}},         // 30 stays
      {2, -8, 2, {137, 129}},    // negative steps back towards the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << " spacing " << c.spacing);
    platform::Headless P;
    shell::Lesson L{P};
    draw_ticks(L, {100, 100, 100, 190, c.count, c.spacing, 0, 20});
    const auto got = log_segments(P);
    // Stops before the loop below could index past the expected centres.
    ASSERT_EQ(static_cast<int>(got.size()), c.ticks);
    for (std::size_t i = 0; i < got.size(); ++i) {
      // The segment runs down x = 100, so a half length of 20 puts the ends at 120 and 80.
      expect_segment(got[i], 120, c.centres[i], 80, c.centres[i]);
    }
  }
}

TEST(DrawEqualTicks, CentredWithShiftMinusSixteen) {
  platform::Headless P;
  shell::Lesson L{P};
  // Ticks start one spacing past the reference point, so centring takes a shift of -spacing *
  // (count + 1) / 2, here -8 * 4 / 2 = -16. From the midpoint 145 the reference is 129, and the
  // ticks fall at 137, 145 and 153.
  draw_ticks(L, {100, 200, 190, 200, 3, 8, -16, 20});
  const auto got = log_segments(P);
  ASSERT_EQ(got.size(), 3u);
  expect_segment(got[0], 137, 180, 137, 220);
  expect_segment(got[1], 145, 180, 145, 220);
  expect_segment(got[2], 153, 180, 153, 220);
}

TEST(DrawEqualTicks, EachCallStartsFromTheSpacingItIsGiven) {
  platform::Headless P;
  shell::Lesson L{P};
  draw_ticks(L, {100, 200, 190, 200, 2, 8, 0, 20});
  draw_ticks(L, {100, 200, 190, 200, 2, 8, 0, 20});
  const auto got = log_segments(P);
  // Entries 0 and 1 come from the first call, 2 and 3 from the second. An offset carried over
  // between calls would move entry 2 away from 153.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].x1, 153);
  EXPECT_EQ(got[2].x1, 153);
  EXPECT_EQ(got[3].x1, 161);
}

TEST(DrawEqualTicks, SegmentOfLengthZeroDrawsNothing) {
  platform::Headless P;
  shell::Lesson L{P};
  // The direction is the segment divided by its length, so length 0 has to return before that
  // division, whatever the count.
  draw_ticks(L, {100, 100, 100, 100, 3, 8, 0, 20});
  EXPECT_TRUE(P.log().empty());
}

using shell::RayOrder;

// (x0, y0) is the vertex, (x1, y1) a point on the first ray and (x2, y2) one on the second, before
// `order` is applied.
struct MarkCase {
  float x0, y0, x1, y1, x2, y2;
  RayOrder order;
  float side;
};

// The mark in the corner `c`, drawn in colour 5.
void draw_mark(shell::Lesson& L, const MarkCase& c) {
  shell::draw_right_angle_mark(L, {.vertex = {c.x0, c.y0}, .first = {c.x1, c.y1}, .second = {c.x2, c.y2}}, c.order,
                               c.side, 5);
}

// The points of the one polyline the mark draws.
std::vector<std::vector<float>> poly_points(const platform::Headless& P) {
  const auto polys = log_entries(P, "poly");
  // A value-returning function cannot use ASSERT, so a missing polyline is recorded here and an
  // empty list returned; the callers' size check then ends the test.
  EXPECT_EQ(polys.size(), 1u);
  std::vector<std::vector<float>> out;
  if (polys.empty()) return out;
  const std::vector<float> xy = polys[0].nums("pts");
  // The log holds the points as a flat x, y list, taken here in pairs.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) out.push_back({xy[i], xy[i + 1]});
  return out;
}

TEST(DrawRightAngleMark, OuterSidesOfTheSquare) {
  struct Case {
    RayOrder order;
    std::vector<std::vector<float>> pts;
  };
  // The first ray points right and the second up. The polyline starts on the second ray after
  // ordering: swapped, that is the right-hand one, so it starts at (130, 300). Keeping the order
  // gives the same three points reversed.
  const std::vector<Case> cases = {
      {RayOrder::kSwapRays, {{130, 300}, {130, 270}, {100, 270}}},
      {RayOrder::kKeepRays, {{100, 270}, {130, 270}, {130, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order == RayOrder::kSwapRays);
    platform::Headless P;
    shell::Lesson L{P};
    P.set_pen_width(5);
    draw_mark(L, {100, 300, 350, 300, 100, 50, c.order, 30});
    const auto pts = poly_points(P);
    ASSERT_EQ(pts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(pts[i][0], c.pts[i][0], 1e-4);
      EXPECT_NEAR(pts[i][1], c.pts[i][1], 1e-4);
    }
    const LogEntry e = log_entries(P, "poly")[0];
    EXPECT_EQ(e.num("c"), 5);
    EXPECT_EQ(e.num("pen"), 5);
  }
}

TEST(DrawRightAngleMark, RaysSixtyDegreesApartGiveARhombus) {
  platform::Headless P;
  shell::Lesson L{P};
  // The angle is 60 degrees in radians. The second ray's corner is at x = 100 + 30 * 0.5 = 115,
  // and the far corner adds the first ray's 30 to make 145.
  const float c60 = std::cos(1.0471975f), s60 = std::sin(1.0471975f);
  draw_mark(L, {100, 300, 200, 300, 100 + 100 * c60, 300 - 100 * s60, RayOrder::kKeepRays, 30});
  const auto pts = poly_points(P);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_NEAR(pts[0][0], 115, 1e-3);
  EXPECT_NEAR(pts[0][1], 300 - 30 * s60, 1e-3);
  EXPECT_NEAR(pts[1][0], 145, 1e-3);
  EXPECT_NEAR(pts[1][1], 300 - 30 * s60, 1e-3);
  EXPECT_NEAR(pts[2][0], 130, 1e-3);
  EXPECT_NEAR(pts[2][1], 300, 1e-3);
}

TEST(DrawRightAngleMark, NegativeSideReflectsThroughTheVertex) {
  platform::Headless P;
  shell::Lesson L{P};
  // Swapped, the second ray points right, so side -30 puts its corner at 100 - 30 = 70; the first
  // points up, so its corner drops to 300 + 30 = 330.
  draw_mark(L, {100, 300, 350, 300, 100, 50, RayOrder::kSwapRays, -30});
  const auto pts = poly_points(P);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_NEAR(pts[0][0], 70, 1e-4);
  EXPECT_NEAR(pts[0][1], 300, 1e-4);
  EXPECT_NEAR(pts[1][0], 70, 1e-4);
  EXPECT_NEAR(pts[1][1], 330, 1e-4);
  EXPECT_NEAR(pts[2][0], 100, 1e-4);
  EXPECT_NEAR(pts[2][1], 330, 1e-4);
}

TEST(DrawRightAngleMark, RayPointOnTheVertexDrawsNothing) {
  // One case per ray: the first ray point on the vertex, then the second. Either alone must
  // suppress the whole mark.
  for (const MarkCase& c : {MarkCase{100, 300, 100, 300, 100, 50, RayOrder::kSwapRays, 30},
                            MarkCase{100, 300, 350, 300, 100, 300, RayOrder::kSwapRays, 30}}) {
    platform::Headless P;
    shell::Lesson L{P};
    draw_mark(L, c);
    EXPECT_TRUE(P.log().empty());
  }
}

}  // namespace
