#include "shell/figures/dotted_arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_entries;
using platform::testing::log_lines;
using platform::testing::LogEntry;
using shell::kLeftOfChord;
using shell::kRightOfChord;

struct Arc {
  float x0, y0, x1, y1, houkou, takasa, haba;
  const char* label;
};

// The arc in dots of colour 7, its label in colour 3 moved `label_dx` right.
void draw(shell::Lesson& L, const Arc& a, float label_dx = 0) {
  shell::draw_dotted_arc(L, {a.x0, a.y0}, {a.x1, a.y1},
                         {.side = a.houkou, .bulge = a.takasa, .step = a.haba, .dots = 7, .label_colour = 3,
                          .label_dx = label_dx},
                         a.label);
}

// With a step of 10 the tenth dot is the apex, at the middle of the half drawn.
constexpr std::size_t kApexDot = 9;

// The label "12" moves the pen 54 on (shell/figures/directions_test.cpp).
constexpr float kTwelveWidth = 54;

struct Dot {
  float x, y;
};

std::vector<Dot> dots(const platform::Headless& P) {
  std::vector<Dot> out;
  for (const LogEntry& e : log_entries(P, "disc")) out.push_back({e.num("x"), e.num("y")});
  return out;
}

TEST(DrawDottedArc, TheWorkedChord) {
  platform::Headless P;
  shell::Lesson L{P};
  P.set_pen_width(5);
  draw(L, {704, 100, 704, 220, kRightOfChord, 16, 7, "x"});

  const auto d = dots(P);
  ASSERT_EQ(d.size(), 26u);  // 180, 187, ..., 355 degrees
  EXPECT_NEAR(d.front().x, 704, 1e-3);
  EXPECT_NEAR(d.front().y, 100, 1e-3);
  EXPECT_NEAR(d.back().x, 702.6f, 0.05);
  EXPECT_NEAR(d.back().y, 219.8f, 0.05);
  for (const Dot& p : d) EXPECT_LE(p.x, 704.001f);  // bulging left of the downward chord
  for (const LogEntry& e : log_entries(P, "disc")) {
    EXPECT_EQ(e.num("r"), 0.5f);
    EXPECT_EQ(e.num("c"), 7);
    EXPECT_EQ(e.num("pen"), 5);  // the width the page set
  }
  EXPECT_EQ(P.pen_width(), 5);

  // Apex 16 pixels left of the midpoint (688, 160); the label's box ends there, centred on
  // its y.
  EXPECT_NEAR(L.X, 688, 1e-3);
  EXPECT_NEAR(L.Y, 160 - 22, 1e-3);
  ASSERT_FALSE(log_lines(P, "text").empty());
  for (const LogEntry& e : log_entries(P, "text")) EXPECT_EQ(e.num("c"), 3);

  // The text colour is left as the label drew with it.
  EXPECT_EQ(L.CCC1, 3);
}

TEST(DrawDottedArc, DotCountsAndEnds) {
  struct Case {
    float houkou, haba;
    std::size_t count;
    bool dot_on_start, dot_on_end;
  };
  const std::vector<Case> cases = {
      {kRightOfChord, 10, 19, true, true}, {kRightOfChord, 7, 26, true, false},
      {kLeftOfChord, 7, 26, false, true},  {kLeftOfChord, 10, 19, true, true},
      {kRightOfChord, 3, 61, true, true},  {kRightOfChord, 8, 23, true, false},
      {kRightOfChord, 15, 13, true, true}, {kRightOfChord, 9, 21, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "HOUKOU " << c.houkou << " HABA " << c.haba);
    platform::Headless P;
    shell::Lesson L{P};
    draw(L, {100, 300, 300, 300, c.houkou, 40, c.haba, ""});
    const auto d = dots(P);
    ASSERT_EQ(d.size(), c.count);
    auto has_dot_at = [&](float x, float y) {
      for (const Dot& p : d) {
        if (std::fabs(p.x - x) < 0.01f && std::fabs(p.y - y) < 0.01f) return true;
      }
      return false;
    };
    EXPECT_EQ(has_dot_at(100, 300), c.dot_on_start);
    EXPECT_EQ(has_dot_at(300, 300), c.dot_on_end);
    // kRightOfChord runs from the start below the rightward chord; kLeftOfChord from the
    // end above it.
    const Dot first = d.front();
    EXPECT_NEAR(first.x, c.houkou == kRightOfChord ? 100 : 300, 0.01);
    for (const Dot& p : d) {
      if (c.houkou == kRightOfChord) {
        EXPECT_GE(p.y, 299.99f);
      } else {
        EXPECT_LE(p.y, 300.01f);
      }
    }
    EXPECT_TRUE(log_lines(P, "text").empty());  // empty label: dots only
  }
}

TEST(DrawDottedArc, TheBulgeIsInPixels) {
  // Small bulges too: 2 is 2 pixels, not 2 of some larger unit.
  for (float pixels : {0.0f, 1.0f, 2.0f, 15.5f, 16.0f, 25.0f, 60.0f}) {
    SCOPED_TRACE(pixels);
    platform::Headless P;
    shell::Lesson L{P};
    // A rightward chord bulges downwards on its right.
    draw(L, {100, 300, 300, 300, kRightOfChord, pixels, 10, ""});
    const Dot apex = dots(P).at(kApexDot);
    EXPECT_NEAR(apex.x, 200, 0.01);  // PI = 3.14159 tilts a tall bulge a little
    EXPECT_NEAR(apex.y, 300 + pixels, 1e-3);
  }
}

TEST(DrawDottedArc, FlatArcPutsTheLabelAgainstTheMidpoint) {
  struct Case {
    const char* name;
    Arc arc;
    float left, top, right;
  };
  const std::vector<Case> cases = {
      // Rightward, on the right: below the line, top on it, centred on the midpoint.
      {"rightward", {100, 300, 300, 300, kRightOfChord, 0, 10, "12"}, 173, 300, 227},
      // Upward, on the left: left of the line, right edge at the midpoint, centred on it.
      {"upward", {100, 300, 100, 100, kLeftOfChord, 0, 10, "12"}, 46, 178, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P;
    shell::Lesson L{P};
    draw(L, c.arc);
    EXPECT_EQ(dots(P).size(), 19u);
    for (const Dot& p : dots(P)) {
      // A dotted straight line over the chord.
      if (c.arc.y0 == c.arc.y1) {
        EXPECT_NEAR(p.y, 300, 1e-3);
      } else {
        EXPECT_NEAR(p.x, 100, 1e-3);
      }
    }
    EXPECT_NEAR(L.X - kTwelveWidth, c.left, 1e-3);
    EXPECT_NEAR(L.Y, c.top, 1e-3);
    EXPECT_NEAR(L.X, c.right, 1e-3);
  }
}

TEST(DrawDottedArc, LabelStandsBeyondTheApexOnEitherSide) {
  // A rightward chord: on its right the arc bulges down and the label hangs below the apex;
  // on its left the arc bulges up and the label stands on the apex. Of other values, one
  // above 0 is the right; one at most 0 bulges left, but only kLeftOfChord itself turns the
  // label, so there it hangs below the apex.
  struct Case {
    float houkou, apex_y, top;
  };
  for (const Case& c : {Case{kRightOfChord, 340, 340}, Case{kLeftOfChord, 260, 216}, Case{2, 340, 340},
                        Case{0, 260, 260}}) {
    SCOPED_TRACE(c.houkou);
    platform::Headless P;
    shell::Lesson L{P};
    draw(L, {100, 300, 300, 300, c.houkou, 40, 10, "12"}, 8);
    EXPECT_NEAR(dots(P).at(kApexDot).y, c.apex_y, 1e-3);
    EXPECT_NEAR(L.Y, c.top, 1e-3);
    EXPECT_NEAR(L.X - kTwelveWidth, 173 + 8, 1e-3);  // moved by the style's label_dx
  }
}

TEST(DrawDottedArc, ChordOfLengthZeroDrawsNothing) {
  platform::Headless P;
  shell::Lesson L{P};
  L.X = 11;
  draw(L, {200, 200, 200, 200, kRightOfChord, 16, 10, "x"}, 40);
  EXPECT_TRUE(P.log().empty());
  EXPECT_EQ(L.X, 11);  // no label placed either
}

TEST(DrawDottedArc, StepOfZeroOrLessDrawsNoDots) {
  for (float haba : {0.0f, -5.0f, 1e-6f}) {
    SCOPED_TRACE(haba);
    platform::Headless P;
    shell::Lesson L{P};
    draw(L, {100, 300, 300, 300, kRightOfChord, 40, haba, "x"});  // must end
    if (haba <= 0) {
      EXPECT_TRUE(dots(P).empty());
    }
    EXPECT_NEAR(L.Y, 340, 1e-3);  // the label hangs from the apex as usual
  }
}

}  // namespace
