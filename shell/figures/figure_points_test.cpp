// Marks between numbered figure points: the same drawing as the shell routine given the
// points' coordinates, and the one-shot inputs reset as that routine resets them.
#include "shell/figures/figure_points.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "shell/figures/arrow.h"
#include "shell/figures/dotted_arc.h"
#include "platform/headless/log_query.h"

namespace {

TEST(FigurePoints, ArcBetweenPointsIsTheArcOverTheirChord) {
  platform::Headless direct_surface, between_surface;
  shell::Lesson direct{direct_surface}, between{between_surface};
  direct.ZX0 = 600, direct.ZY0 = 150, direct.ZX1 = 600, direct.ZY1 = 360;
  direct.CCC2 = 5, direct.AAA_s = "7cm";
  direct.CCC1 = 5;
  shell::draw_dotted_arc(direct, shell::kLeftOfChord, 20, 10);

  between.X_a(5) = 600, between.Y_a(5) = 150, between.X_a(2) = 600, between.Y_a(2) = 360;
  shell::dotted_arc_between(between, 5, 2,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5},
                            "7cm");
  EXPECT_EQ(between_surface.log(), direct_surface.log());
  EXPECT_EQ(between.AAA_s, "");
}

// The label offset set just before the call moves the label and is used up by it.
TEST(FigurePoints, ArcOverChordTakesTheCallersLabelOffset) {
  platform::Headless direct_surface, chord_surface;
  shell::Lesson direct{direct_surface}, chord{chord_surface};
  direct.ZX0 = 800, direct.ZY0 = 80, direct.ZX1 = 800, direct.ZY1 = 430;
  direct.CCC2 = 0, direct.AAA_s = "15m";
  direct.CCC1 = 3, direct.AAAX = 8;
  shell::draw_dotted_arc(direct, shell::kRightOfChord, 32, 4);

  chord.AAAX = 8;
  shell::dotted_arc(chord, 800, 80, 800, 430,
                    {.side = shell::kRightOfChord, .bulge = 32, .step = 4, .dots = 0, .label_colour = 3}, "15m");
  EXPECT_EQ(chord_surface.log(), direct_surface.log());
  EXPECT_EQ(chord.AAAX, 0);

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
