#include "shell/figures/directions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "typeset/markup.h"

namespace {

using platform::testing::log_entries;
using platform::testing::log_lines;

constexpr float kPi = 3.14159f;

// How far drawing `markup` from a fresh lesson moves the pen: a label's drawn width.
float drawn_width(const char* markup, float kakko = typeset::kPlainBrackets) {
  platform::Headless P;
  shell::Lesson L{P};
  L.KAKKO = kakko;
  typeset::draw_markup_text(L, markup);
  return L.X;
}

TEST(DirectionBetween, FromOnePointToAnother) {
  struct Case {
    float x1, y1, want;
  };
  const std::vector<Case> cases = {
      {200, 100, 0},                // right
      {0, 100, kPi},                // left
      {100, 0, 1.570795f},          // up: PI/2
      {100, 200, 4.712385f},        // down: 3*PI/2
      {100, 100, kPi},              // the point itself counts as left
      {200, 0, 0.785397f},          // up and right: PI/2 - pi/4
      {0, 200, 3.926987f},          // down and left: 3*PI/2 - pi/4
      {0, 0, 2.356193f},            // up and left
      {200, 200, 5.497783f},        // down and right, below 2*PI
  };
  EXPECT_EQ(shell::kPi, kPi);  // the half turn the figures' worked numbers depend on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.x1 << ", " << c.y1 << ")");
    EXPECT_NEAR(shell::direction_between(100, 100, c.x1, c.y1), c.want, 5e-7);  // tighter than the gap between PI and pi
  }
}

using shell::RayOrder;

struct Rays {
  float x1, y1, x2, y2;
  RayOrder order;
  float first, second, halfway;
};

TEST(ComputeRayAngles, RaysAndTheDirectionHalvingTheirTurn) {
  const std::vector<Rays> cases = {
      // Right and up: inside the corner; exchanged: the other turn, outside.
      {10, 0, 0, -10, RayOrder::kKeepRays, 0, kPi / 2, kPi / 4},
      {10, 0, 0, -10, RayOrder::kSwapRays, kPi / 2, 0, kPi / 4 + kPi},
      // Opposite rays: up, or down with the rays exchanged.
      {10, 0, -10, 0, RayOrder::kKeepRays, 0, kPi, kPi / 2},
      {10, 0, -10, 0, RayOrder::kSwapRays, kPi, 0, 3 * kPi / 2},
      // Both rays the same way: that direction either way.
      {10, -10, 20, -20, RayOrder::kKeepRays, 0.785397f, 0.785397f, 0.785397f},
      {10, -10, 20, -20, RayOrder::kSwapRays, 0.785397f, 0.785397f, 0.785397f},
  };
  for (const Rays& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ") (" << c.x2 << ","
                                    << c.y2 << ") swapped " << (c.order == RayOrder::kSwapRays));
    const shell::RayAngles rays =
        shell::compute_ray_angles({.vertex = {0, 0}, .first = {c.x1, c.y1}, .second = {c.x2, c.y2}}, c.order);
    EXPECT_NEAR(rays.first, c.first, 5e-7);
    EXPECT_NEAR(rays.second, c.second, 5e-7);
    EXPECT_NEAR(rays.halfway, c.halfway, 5e-7);
  }
}

// A corner at (400, 300) whose halving direction points down (kSwapRays) or up (kKeepRays),
// or right (rays up and down, kSwapRays).
struct Label {
  const char* name;
  float x1, y1, x2, y2;
  RayOrder order;
  float distance;
  const char* text;
  float left, top;  // the label's left edge and top
};

shell::Corner corner_at_400_300(float x1, float y1, float x2, float y2) {
  return {.vertex = {400, 300}, .first = {x1, y1}, .second = {x2, y2}};
}

TEST(DrawAngleLabel, PlacesTheBoxAgainstTheAnchor) {
  const std::vector<Label> cases = {
      {"down, centred below the vertex", 500, 300, 300, 300, RayOrder::kSwapRays, 0, "12", 373, 300},
      {"up, 10 away", 500, 300, 300, 300, RayOrder::kKeepRays, 10, "12", 373, 246},
      {"right: left edge 10 away, centred", 400, 200, 400, 400, RayOrder::kSwapRays, 10, "12", 410, 278},
      {"right, a fraction is 80 tall", 400, 200, 400, 400, RayOrder::kSwapRays, 10, "ﾀ1/2ﾀ", 410, 260},
      {"left: right edge at the vertex", 400, 200, 400, 400, RayOrder::kKeepRays, 0, "12", 346, 278},
  };
  for (const Label& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P;
    shell::Lesson L{P};
    P.set_pen_width(5);
    L.CCC1 = 9;  // the colour is the argument's, not the field's
    shell::draw_angle_label(L, corner_at_400_300(c.x1, c.y1, c.x2, c.y2), c.text, 3,
                            {.distance = c.distance, .order = c.order});
    if (std::string(c.text) == "12") {
      EXPECT_EQ(drawn_width(c.text), 54);
    }
    EXPECT_NEAR(L.X - drawn_width(c.text), c.left, 1e-3);
    EXPECT_NEAR(L.Y, c.top, 1e-3);
    EXPECT_FALSE(log_lines(P, "text").empty());
    for (const auto& e : log_entries(P, "text")) EXPECT_EQ(e.num("c"), 3);
    EXPECT_EQ(L.CCC1, 3);
    EXPECT_EQ(P.pen_width(), 5);
  }
}

TEST(DrawAngleLabel, DrawsTheSameAsTheTextDrawerAtThatPlace) {
  platform::Headless P;
  shell::Lesson L{P};
  shell::draw_angle_label(L, corner_at_400_300(500, 300, 300, 300), "x+2", 0, {.order = RayOrder::kSwapRays});
  const auto label_log = P.log();
  const float left = L.X - drawn_width("x+2"), top = L.Y;

  platform::Headless Q;
  shell::Lesson M{Q};
  M.X = left;
  M.Y = top;
  typeset::draw_markup_text(M, "x+2");
  EXPECT_TRUE(platform::testing::same_drawing(label_log, Q.log()));
  EXPECT_NEAR(L.X, M.X, 1e-3);
}

TEST(DrawAngleLabel, OffsetMovesTheWholeLabelRight) {
  platform::Headless P;
  shell::Lesson L{P};
  shell::draw_angle_label(L, corner_at_400_300(500, 300, 300, 300), "12", 0, {.order = RayOrder::kSwapRays, .dx = 40});
  EXPECT_NEAR(L.X - drawn_width("12"), 413, 1e-3);
  EXPECT_NEAR(L.Y, 300, 1e-3);
}

TEST(DrawAngleLabel, AnEmptyLabelDrawsNothing) {
  platform::Headless P;
  shell::Lesson L{P};
  shell::draw_angle_label(L, corner_at_400_300(500, 300, 300, 300), "", 0,
                          {.distance = 10, .order = RayOrder::kSwapRays, .dx = 8});
  EXPECT_TRUE(P.log().empty());
  EXPECT_NEAR(L.X, 408, 1e-3);  // the computed position: 10 below, moved 8 right
  EXPECT_NEAR(L.Y, 310, 1e-3);
}

TEST(DrawAngleLabel, TallBracketsSurviveTheWidthMeasurement) {
  // Measuring draws the ")" which clears KAKKO; the label must still be drawn with it.
  auto draw_direct = [](float kakko) {
    platform::Headless Q;
    shell::Lesson M{Q};
    M.KAKKO = kakko;
    M.X = 100;
    M.Y = 100;
    typeset::draw_markup_text(M, "(x)");
    return Q.log();
  };
  const auto tall = draw_direct(1);
  ASSERT_NE(tall, draw_direct(0));  // the flag changes the drawing

  platform::Headless P;
  shell::Lesson L{P};
  L.KAKKO = typeset::kTallBrackets;
  // A corner whose label lands at (100, 100): pointing right from (100 - 0, 122).
  shell::draw_angle_label(L, {.vertex = {100, 122}, .first = {100, 0}, .second = {100, 300}}, "(x)", 0,
                          {.order = RayOrder::kSwapRays});
  EXPECT_NEAR(L.X - drawn_width("(x)", typeset::kTallBrackets), 100, 1e-3);
  EXPECT_NEAR(L.Y, 100, 1e-3);
  EXPECT_EQ(L.KAKKO, typeset::kPlainBrackets);  // cleared by drawing the label's ")", not by measuring it
  EXPECT_TRUE(platform::testing::same_drawing(P.log(), tall));
}

}  // namespace
