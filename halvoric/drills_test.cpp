// The numbers and texts of the three drills: the root-finding drill, the fractional-root
// drill and the expand-and-rearrange drill.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"
#include "halvoric/unit2/expand_drill.h"
#include "halvoric/unit1/fractional_root_drill.h"
#include "halvoric/unit1/root_finding_drill.h"
#include "halvoric/testing/scripted_source.h"
#include "halvoric/testing/test_formula.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {
namespace {

using testing::r_for;
using testing::ScriptedSource;

// --- root-finding drill ------------------------------------------------------------------

TEST(RootFindingDrill, TextsForThreeAndMinusFive) {
  const RootFindingTexts t = compose_root_finding({3, -5});
  EXPECT_EQ(t.equation, "　(x-3)(x+5)=0");
  EXPECT_EQ(t.first_root, "3");
  EXPECT_EQ(t.second_root, "-5");
  EXPECT_EQ(t.claim, "① x=3,x=-5が解であること");
  EXPECT_EQ(t.first.left_side, "左辺=(3-3)*(3+5)");
  EXPECT_EQ(t.first.value, "=0*8=0=右辺");
  EXPECT_EQ(t.second.left_side, "左辺=(-5-3)*(-5+5)");
  EXPECT_EQ(t.second.value, "=(-8)*0=0=右辺");
  EXPECT_EQ(t.factors_zero, "x-3=0 または　x+5=0");
  EXPECT_EQ(t.roots, "x=3,x=-5");
}

// Every pair of pool positions and signs: the second root is another value than the first,
// so the roots are never equal or opposite, and the substitution rows come out right.
TEST(RootFindingDrill, PoolDrawNeverGivesOneValueTwice) {
  for (int first = 1; first <= 9; ++first) {
    for (int second = 1; second <= 8; ++second) {
      for (int signs = 0; signs < 4; ++signs) {
        ScriptedSource R{{r_for(first, 9, 1), r_for(signs & 1 ? 1 : 2, 2, 1), r_for(second, 8, 1),
                          r_for(signs & 2 ? 1 : 2, 2, 1)}};
        const RootPair p = draw_root_pair(R);
        SCOPED_TRACE(std::to_string(p.r1) + " " + std::to_string(p.r2));
        EXPECT_EQ(std::fabs(p.r1), first);
        EXPECT_EQ(p.r1 < 0, (signs & 1) != 0);
        EXPECT_EQ(p.r2 < 0, (signs & 2) != 0);
        // The second root is the second-th of the values left, in rising order.
        EXPECT_EQ(std::fabs(p.r2), second < first ? second : second + 1);
        const RootFindingTexts t = compose_root_finding(p);
        for (float r : {p.r1, p.r2}) EXPECT_EQ(testing::evaluate(t.equation.substr(3), r), 0);
        // Exactly one factor value is negative and stands in parentheses.
        EXPECT_NE(t.first.value.starts_with("=0*("), t.second.value.starts_with("=("));
        EXPECT_EQ(testing::evaluate(t.first.left_side.substr(7), 0), 0);   // 左辺= is 7 bytes
        EXPECT_EQ(testing::evaluate(t.second.left_side.substr(7), 0), 0);
        // Both factor constants carry their sign.
        EXPECT_TRUE(std::regex_match(t.equation, std::regex(R"(　\(x[+-]\d\)\(x[+-]\d\)=0)"))) << t.equation;
      }
    }
  }
}

TEST(RootFindingDrill, AnswerBoxesFollowTheirLabels) {
  platform::Headless P{" 1\r"};
  shell::testing::run_page(show_root_finding_drill_page, P);
  using Corners = std::array<float, 4>;  // x1, y1, x2, y2
  std::vector<Corners> boxes;
  for (const platform::testing::LogEntry& e : platform::testing::log_entries(P, "fill"))
    if (e.matches("fill", {{"border", 3}, {"fill", 13}}))
      boxes.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  const std::vector<Corners> want = {{157, 182, 245, 242}, {351, 182, 439, 242}};
  ASSERT_EQ(boxes.size(), 4u);  // empty, then filled in the same places
  EXPECT_EQ(std::vector(boxes.begin(), boxes.begin() + 2), want);
  EXPECT_EQ(std::vector(boxes.begin() + 2, boxes.end()), want);
}

// --- fractional-root drill ---------------------------------------------------------------

TEST(FractionalRootDrill, Texts) {
  struct Case {
    FractionalRootNumbers k;
    const char *equation, *first, *second, *solved, *roots;
  };
  const Case cases[] = {
      {{3, -7, 5}, "(x-5)(3x+7)=0", "x-5=0 または ", "3x+7=0", "3x=-7", "x=5,-ﾀ7/3ﾀ"},
      {{2, 1, -3}, "(x+3)(2x-1)=0", "x+3=0 または ", "2x-1=0", "2x=1", "x=-3,ﾀ1/2ﾀ"},
      {{5, -1, 8}, "(x-8)(5x+1)=0", "x-8=0 または ", "5x+1=0", "5x=-1", "x=8,-ﾀ1/5ﾀ"},
      {{13, 2, -1}, "(x+1)(13x-2)=0", "x+1=0 または ", "13x-2=0", "13x=2", "x=-1,ﾀ2/13ﾀ"},
      {{2, -11, 4}, "(x-4)(2x+11)=0", "x-4=0 または ", "2x+11=0", "2x=-11", "x=4,-ﾀ11/2ﾀ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const FractionalRootTexts t = compose_fractional_root(c.k);
    EXPECT_EQ(t.equation, c.equation);
    EXPECT_EQ(t.first_factor, c.first);
    EXPECT_EQ(t.second_factor, c.second);
    EXPECT_EQ(t.solved, c.solved);
    EXPECT_EQ(t.roots, c.roots);
  }
}

// Every pair of pool positions: p is never 1 and n never ±p, so the fraction is in lowest
// terms and never whole, and both roots solve the equation.
TEST(FractionalRootDrill, EveryDrawnPairGivesAFractionalRoot) {
  for (int first = 1; first <= 6; ++first) {
    for (int second = 1; second <= 6; ++second) {
      ScriptedSource R{{r_for(first, 6, 1), r_for(second, 6, 1), r_for(1, 2, 1), r_for(4, 8, 1), r_for(2, 2, 1)}};
      const FractionalRootNumbers k = draw_fractional_root(R);
      SCOPED_TRACE(std::to_string(k.p) + " " + std::to_string(k.n));
      EXPECT_NE(k.p, 1);
      EXPECT_NE(std::fabs(k.n), k.p);
      EXPECT_LT(k.n, 0);
      EXPECT_EQ(k.a, 4);
      const FractionalRootTexts t = compose_fractional_root(k);
      const auto roots = testing::roots_of(t.roots);
      ASSERT_EQ(roots.size(), 2u);
      EXPECT_NE(roots[1], std::round(roots[1]));
      for (double r : roots) EXPECT_NEAR(testing::evaluate(t.equation, r), 0, 1e-9);
      EXPECT_NEAR(testing::evaluate(t.solved, roots[1]), 0, 1e-9);
    }
  }
}

// --- expand-and-rearrange drill ----------------------------------------------------------

TEST(ExpandDrill, LinesOfTheWorkedExamples) {
  struct Case {
    ExpandNumbers n;
    ExpandTexts lines;
  };
  const Case cases[] = {
      {{3, -5, 2, 4},
       {"(x+2)(x+4)=4x+23", "x^2+6x+8=4x+23", "x^2+6x-4x+8-23=0", "x^2+2x-15=0", "(x-3)(x+5)=0", "x=3,-5"}},
      {{-1, 2, 0, 1}, {"(x)(x+1)=2x+2", "x^2+x=2x+2", "x^2+x-2x-2=0", "x^2-x-2=0", "(x+1)(x-2)=0", "x=-1,2"}},
      {{-1, 2, -0.0f, 1}, {"(x)(x+1)=2x+2", "x^2+x=2x+2", "x^2+x-2x-2=0", "x^2-x-2=0", "(x+1)(x-2)=0", "x=-1,2"}},
      {{-1, 2, -1, 2}, {"(x-1)(x+2)=2x", "x^2+x-2=2x", "x^2+x-2x-2=0", "x^2-x-2=0", "(x+1)(x-2)=0", "x=-1,2"}},
      {{-1, 2, 1, -3},
       {"(x+1)(x-3)=-x-1", "x^2-2x-3=-x-1", "x^2-2x+x-3+1=0", "x^2-x-2=0", "(x+1)(x-2)=0", "x=-1,2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(compose_expand_example(c.n), c.lines);
  }
}

TEST(ExpandDrill, DrawsAgainOnEqualRootsAndOnARightSideWithoutX) {
  const float none = r_for(4, 4, 1);
  // Roots 4 and 4 are drawn again at once; 4 and 6 with no signs; a = b = 1 makes a = 0;
  // b = -1 (sign draw 2) gives k = 0 + (-1) + 4 + 6 = 9.
  ScriptedSource R{{r_for(4, 9, 1), r_for(4, 9, 1), r_for(4, 9, 1), r_for(6, 9, 1), none, r_for(1, 9, 1),
                    r_for(1, 9, 1), r_for(2, 4, 1)}};
  ExpandNumbers n = draw_expand_numbers(R);
  EXPECT_EQ(R.used, R.r.size());
  EXPECT_EQ(n.root_x, 4);
  EXPECT_EQ(n.root_y, 6);
  EXPECT_EQ(n.a, 0);
  EXPECT_EQ(n.b, -1);

  // Roots -4 and 6 (sign draw 1) with a = 1, b = -3 (sign draw 2): k = 1 - 3 - 4 + 6 = 0,
  // thrown away with every draw; the next round gives roots 2, 3 and a = 5, b = 7.
  ScriptedSource again{{r_for(4, 9, 1), r_for(6, 9, 1), r_for(1, 4, 1), r_for(1, 9, 1), r_for(3, 9, 1),
                        r_for(2, 4, 1), r_for(2, 9, 1), r_for(3, 9, 1), none, r_for(5, 9, 1), r_for(7, 9, 1),
                        none}};
  n = draw_expand_numbers(again);
  EXPECT_EQ(again.used, again.r.size());
  EXPECT_EQ(n.root_x, 2);
  EXPECT_EQ(n.a, 5);
}

// For every seed: all five equations are one relation, the roots solve it, the collected
// equation has an x term and no number reads "-0", "+-" or a bare coefficient 1.
TEST(ExpandDrill, EveryDrawnExampleIsSound) {
  platform::Headless P{""};
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int example = 0; example < 20; ++example) {
      const ExpandTexts t = compose_expand_example(draw_expand_numbers(L.RND));
      SCOPED_TRACE(std::to_string(seed) + ": " + t[0]);
      for (std::size_t i = 1; i <= 4; ++i) ASSERT_TRUE(testing::same_equation(t[0], t[i])) << t[i];
      const auto roots = testing::roots_of(t[5]);
      ASSERT_EQ(roots.size(), 2u);
      EXPECT_NE(std::fabs(roots[0]), std::fabs(roots[1]));
      for (double r : roots) EXPECT_EQ(testing::evaluate(t[0], r), 0);
      // The collected equation: x^2, an x term with no bare coefficient 0 or 1, a number.
      std::smatch m;
      ASSERT_TRUE(std::regex_match(t[3], m, std::regex(R"(x\^2[+-](\d*)x[+-][1-9]\d*=0)"))) << t[3];
      EXPECT_NE(m[1], "0");
      EXPECT_NE(m[1], "1");
      for (const std::string& line : t) {
        EXPECT_EQ(line.find("-0"), std::string::npos);
        EXPECT_EQ(line.find("+-"), std::string::npos);
        EXPECT_EQ(line.find("=0x"), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace halvoric
