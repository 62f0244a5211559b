// Marks between numbered figure points: the same drawing as the shell routine given the
// points' coordinates.
#include "shell/figures/figure_points.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "shell/figures/arrow.h"
#include "shell/figures/dotted_arc.h"
#include "platform/testing/log_query.h"

namespace {

TEST(FigurePoints, ArcBetweenPointsIsTheArcOverTheirChord) {
  platform::Headless direct_surface, between_surface;
  shell::Lesson direct{direct_surface}, between{between_surface};
  const shell::ArcStyle style{.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5};
  shell::draw_dotted_arc(direct, {600, 150}, {600, 360}, style, "7cm");

  between.X_a(5) = 600, between.Y_a(5) = 150, between.X_a(2) = 600, between.Y_a(2) = 360;
  shell::dotted_arc_between(between, 5, 2, style, "7cm");
  EXPECT_EQ(between_surface.log(), direct_surface.log());
}

// The style's label offset reaches the label.
TEST(FigurePoints, ArcOverChordTakesTheStylesLabelOffset) {
  platform::Headless direct_surface, chord_surface;
  shell::Lesson direct{direct_surface}, chord{chord_surface};
  const shell::ArcStyle style{
      .side = shell::kRightOfChord, .bulge = 32, .step = 4, .dots = 0, .label_colour = 3, .label_dx = 8};
  shell::draw_dotted_arc(direct, {800, 80}, {800, 430}, style, "15m");
  shell::dotted_arc(chord, 800, 80, 800, 430, style, "15m");
  EXPECT_EQ(chord_surface.log(), direct_surface.log());

  // Without the offset the label stands elsewhere: the offset is not lost on the way.
  platform::Headless plain_surface;
  shell::Lesson plain{plain_surface};
  shell::dotted_arc(plain, 800, 80, 800, 430,
                    {.side = shell::kRightOfChord, .bulge = 32, .step = 4, .dots = 0, .label_colour = 3}, "15m");
  EXPECT_NE(plain_surface.log(), direct_surface.log());
}

TEST(FigurePoints, DoubleArrowBetweenPoints) {
  platform::Headless P;
  shell::Lesson L{P};
  L.X_a(17) = 835, L.Y_a(17) = 255, L.X_a(18) = 835, L.Y_a(18) = 290;
  shell::double_arrow_between(L, 17, 18, 7, 8);
  const auto lines = platform::testing::log_segments(P);
  ASSERT_EQ(lines.size(), 6u);  // a shaft and two barbs for each head
  for (const auto& e : platform::testing::log_entries(P, "line")) EXPECT_EQ(e.num("c"), 7);
  // One head on each end: the start's first, then the end's.
  EXPECT_EQ(lines[1].y2, 255);
  EXPECT_EQ(lines[4].y2, 290);
}

}  // namespace
