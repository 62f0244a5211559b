/*
 * Checks the worked factoring examples from three sides: fixed numbers against exact texts,
 * scripted random values against the numbers drawn, and seeded draws against the mathematics of
 * the composed lines. The scripted source replays r values in order and counts them, which pins
 * both the order and the number of draws. The seeded test reads the formulas back and evaluates
 * them, so it needs no expected texts. The last test covers the sign rules the composing relies
 * on.
 */
#include "halvoric/factoring_example.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "halvoric/testing/scripted_source.h"
#include "halvoric/sign_texts.h"
#include "halvoric/testing/test_formula.h"

namespace halvoric {
namespace {

using testing::r_for;
using testing::ScriptedSource;

// The numbers go straight to the composing function, so a wrong text here cannot come from the
// draws.
TEST(FactoringExample, TextsOfEachKind) {
  struct Case {
    int kind;
    float a, b;
    const char *equation, *factored, *zero_product, *roots;
  };
  // The rows favour the edges: a + b or b equal to 1 or -1, where the digit before x disappears,
  // and the sizes 1 and 9. Kind 5 gets an a of 7, -7 or 2 that must leave no trace in the texts.
  const Case cases[] = {
      {1, 2, -5, "x^2-3x-10=0", "(x+2)(x-5)=0", "x+2=0 または x-5=0", "x=-2,5"},
      {1, 2, -1, "x^2+x-2=0", "(x+2)(x-1)=0", "x+2=0 または x-1=0", "x=-2,1"},
      {1, -2, 1, "x^2-x-2=0", "(x-2)(x+1)=0", "x-2=0 または x+1=0", "x=2,-1"},
      {1, -9, -8, "x^2-17x+72=0", "(x-9)(x-8)=0", "x-9=0 または x-8=0", "x=9,8"},
      {2, 3, 0, "x^2+6x+9=0", "(x+3)^2=0", "x+3=0", "x=-3"},
      {2, 1, 0, "x^2+2x+1=0", "(x+1)^2=0", "x+1=0", "x=-1"},
      {2, 9, 0, "x^2+18x+81=0", "(x+9)^2=0", "x+9=0", "x=-9"},
      {3, -3, 0, "x^2-6x+9=0", "(x-3)^2=0", "x-3=0", "x=3"},
      {3, -9, 0, "x^2-18x+81=0", "(x-9)^2=0", "x-9=0", "x=9"},
      {4, 3, -3, "x^2-9=0", "(x+3)(x-3)=0", "x+3=0 または x-3=0", "x=-3,3"},
      {4, 1, -1, "x^2-1=0", "(x+1)(x-1)=0", "x+1=0 または x-1=0", "x=-1,1"},
      {4, 9, -9, "x^2-81=0", "(x+9)(x-9)=0", "x+9=0 または x-9=0", "x=-9,9"},
      {5, 7, -4, "x^2-4x=0", "x(x-4)=0", "x=0 または x-4=0", "x=0,4"},
      {5, 7, 1, "x^2+x=0", "x(x+1)=0", "x=0 または x+1=0", "x=0,-1"},
      {5, -7, -1, "x^2-x=0", "x(x-1)=0", "x=0 または x-1=0", "x=0,1"},
      {5, 2, 9, "x^2+9x=0", "x(x+9)=0", "x=0 または x+9=0", "x=0,-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const FactoringTexts t = compose_factoring_example(c.kind, {c.a, c.b});
    EXPECT_EQ(t.equation, c.equation);
    EXPECT_EQ(t.factored, c.factored);
    EXPECT_EQ(t.zero_product, c.zero_product);
    EXPECT_EQ(t.roots, c.roots);
  }
}

// The wanted numbers follow from the order a, b, coin for a, coin for b. Swapping two draws in the
// template would change the results.
TEST(FactoringExample, DrawsInOrderAndAdjustsByKind) {
  struct Case {
    int kind;
    int a, b, coin_a, coin_b;  // the values drawn
    float want_a, want_b;
  };
  const Case cases[] = {
      {1, 4, 6, 2, 1, 4, 6},   // coins that negate nothing
      {1, 4, 6, 1, 2, -4, -6}, // coin 1 negates a, coin 2 negates b
      {2, 4, 6, 1, 2, 4, -6},  // made positive; b kept as drawn
      {3, 4, 6, 2, 1, -4, 6},  // made negative
      {3, 4, 6, 1, 1, -4, 6},
      {4, 5, 6, 1, 2, 5, -5},  // b = -a
      {5, 5, 6, 1, 2, -5, -6}, // kept as drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // r_for aims at the middle of a value's interval, away from rounding at its ends: 4 of 1..9 is
    // r = 3.5/9, and the draw truncates 4.5 to 4.
    ScriptedSource R{{r_for(c.a, 9, 1), r_for(c.b, 9, 1), r_for(c.coin_a, 2, 1), r_for(c.coin_b, 2, 1)}};
    const FactoringNumbers n = draw_factoring_numbers(R, c.kind);
    EXPECT_EQ(n.a, c.want_a);
    EXPECT_EQ(n.b, c.want_b);
    // Four values are used whatever the kind, even where b is ignored or overwritten.
    EXPECT_EQ(R.used, 4u);
  }
}

// Equal (3 and 3) and opposite (3 and -3) pairs are drawn again, all four draws.
TEST(FactoringExample, TwoFactorKindDrawsAgainUntilTheRootsDifferAndDoNotCancel) {
  // The two coins read opposite ways: a is negated on 1 and b on 2. So pass and neg_b are both r =
  // 0.75, while neg_a and keep_b are both 0.25.
  const float pass = r_for(2, 2, 1), neg_a = r_for(1, 2, 1), neg_b = r_for(2, 2, 1), keep_b = r_for(1, 2, 1);
  ScriptedSource R{{r_for(3, 9, 1), r_for(3, 9, 1), pass, keep_b,   // 3, 3
                    r_for(3, 9, 1), r_for(3, 9, 1), neg_a, keep_b,  // -3, 3
                    r_for(3, 9, 1), r_for(7, 9, 1), neg_a, neg_b}};  // -3, -7
  const FactoringNumbers n = draw_factoring_numbers(R, 1);
  // Two rejected rounds and one accepted, four draws each. Redrawing only b would use fewer.
  EXPECT_EQ(R.used, 12u);
  EXPECT_EQ(n.a, -3);
  EXPECT_EQ(n.b, -7);
}

TEST(FactoringExample, KindDrawsReachEveryKind) {
  for (int kind = 1; kind <= 5; ++kind) {
    ScriptedSource R{{r_for(kind, 5, 1)}};
    EXPECT_EQ(draw_practice_kind(R), kind);
  }
  // The ends of the range of r: 0.0 * 2 + 2 gives 2, and 0.999 * 2 + 2 = 3.998 truncates to 3.
  ScriptedSource low{{0.0f}}, high{{0.999f}};
  EXPECT_EQ(draw_perfect_square_kind(low), 2);
  EXPECT_EQ(draw_perfect_square_kind(high), 3);
}

// Every example a seed draws: the equation is the expansion of its factored form, every
// root zeroes it and one of the zero-product lines, and kind 1 has two different roots.
TEST(FactoringExample, EveryDrawnExampleIsSound) {
  platform::Headless P{""};
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    shell::Lesson L{P};
    // Seeded once per seed, so the five kinds take their numbers one after another from the same
    // sequence.
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int kind = 1; kind <= 5; ++kind) {
      const FactoringNumbers n = draw_factoring_numbers(L.RND, kind);
      const FactoringTexts t = compose_factoring_example(kind, n);
      SCOPED_TRACE(std::to_string(seed) + ": " + t.equation);
      // A fatal check: if the equation and its factors disagree, the root checks below would mean
      // nothing.
      ASSERT_TRUE(testing::same_equation(t.equation, t.factored));
      const auto roots = testing::roots_of(t.roots);
      EXPECT_EQ(roots.size(), kind == 2 || kind == 3 ? 1u : 2u);
      for (double r : roots) {
        // Comparing with exactly 0 works because the roots and coefficients are small whole
        // numbers, which double holds without rounding.
        EXPECT_EQ(testing::evaluate(t.equation, r), 0);
        bool zeroes_a_factor = false;
        // For kinds 2 and 3 the separator is absent and split returns the whole line as one part.
        for (const std::string& f : testing::split(t.zero_product, " または "))
          zeroes_a_factor |= testing::evaluate(f, r) == 0;
        EXPECT_TRUE(zeroes_a_factor);
      }
      if (kind == 1) {
        EXPECT_NE(roots[0], roots[1]);
        // Opposite roots would mean a + b = 0, an equation of kind 4's shape with no x term.
        EXPECT_NE(roots[0], -roots[1]);
      }
      for (const std::string& line : {t.equation, t.factored, t.zero_product, t.roots}) {
        EXPECT_EQ(line.find("+-"), std::string::npos);
        EXPECT_EQ(line.find("++"), std::string::npos);
        // Finds a coefficient 1 that should have been dropped. The character before it must not be
        // a digit, so "11x" passes and "+1x" does not.
        EXPECT_FALSE(std::regex_search(line, std::regex("(^|[^0-9])1x")));
      }
    }
  }
}

TEST(SignTexts, Rules) {
  struct Case {
    // The rules share one signature, so a plain function pointer lets a single table cover them
    // all.
    std::string (*rule)(float, const std::string&);
    float value;
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {later_term, 3, "3", "+3"},         {later_term, -3, "-3", "-3"},
      {later_term, 0, "0", "0"},          {later_coefficient, 1, "1", "+"},
      {later_coefficient, -1, "-1", "-"}, {later_coefficient, 6, "6", "+6"},
      {later_coefficient, -6, "-6", "-6"}, {leading_coefficient, 1, "1", ""},
      {leading_coefficient, -1, "-1", "-"}, {leading_coefficient, 4, "4", "4"},
      {leading_coefficient, -4, "-4", "-4"}, {later_constant, 0, "0", ""},
      {later_constant, 1, "1", "+1"},     {later_constant, -1, "-1", "-1"},
      {factor, -8, "-8", "(-8)"},         {factor, 8, "8", "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " -> " + c.want);
    EXPECT_EQ(c.rule(c.value, c.text), c.want);
  }
}

}  // namespace
}  // namespace halvoric
