// The even-b problems of unit 5's pages ⑨ and ⑪: every row worked out, every pair of row and
// shift rearranged, and the draws a seed makes.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "shell/numbers/number_strings.h"
#include "pelimar/unit5/coefficient_texts.h"
#include "pelimar/unit5/formula_substitution.h"
#include "pelimar/unit5/even_b_problems.h"

namespace pelimar {
namespace {

TEST(EvenBProblems, EveryRowWorksOutToItsRootAndCommonFactor) {
  struct Row {
    float a, b, c, d, k, r, g, over, minus_b, root;  // over = 2a/g, minus_b = -b/g, root = k/g
  };
  const Row rows[] = {
      {3, -8, 2, 40, 2, 10, 2, 3, 4, 1},  {1, 6, 7, 8, 2, 2, 2, 1, -3, 1},
      {1, -8, 11, 20, 2, 5, 2, 1, 4, 1},  {2, -6, 3, 12, 2, 3, 2, 2, 3, 1},
      {1, 4, -3, 28, 2, 7, 2, 1, -2, 1},  {5, 8, -1, 84, 2, 21, 2, 5, -4, 1},
      {1, -6, 7, 8, 2, 2, 2, 1, 3, 1},    {1, -4, 2, 8, 2, 2, 2, 1, 2, 1},
      {2, -4, 1, 8, 2, 2, 2, 2, 2, 1},    {2, 4, -7, 72, 6, 2, 2, 2, -2, 3},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& w = rows[no - 1];
    set_even_b_problem(L, no);
    EXPECT_EQ(L.F(1), w.a);
    EXPECT_EQ(L.F(2), w.b);
    EXPECT_EQ(L.F(3), w.c);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(L.T(i), L.F(i));
      EXPECT_EQ(L.T(3 + i), L.F(i));
    }
    EXPECT_EQ(L.T(7), 2 * w.a);
    EXPECT_EQ(L.T(8), -w.b);
    EXPECT_EQ(L.T(9), w.b * w.b);
    EXPECT_EQ(L.T(10), -4 * w.a * w.c);
    EXPECT_EQ(L.T(11), w.d);
    EXPECT_EQ(L.T(12), w.k);
    EXPECT_EQ(L.T(13), w.r);
    EXPECT_EQ(L.T(12) * L.T(12) * L.T(13), L.T(11));
    EXPECT_EQ(L.F(6), 2);
    EXPECT_EQ(L.F(5), w.g);
    EXPECT_EQ(L.T(14), w.over);
    EXPECT_EQ(L.T(15), w.minus_b);
    EXPECT_EQ(L.T(16), w.root);
  }
}

TEST(EvenBProblems, EveryPairOfRowAndShiftRearrangesOrIsRejected) {
  platform::Headless P;
  shell::Lesson L{P};
  for (int no = 1; no <= 10; ++no) {
    for (int m = -1; m >= -5; --m) {
      SCOPED_TRACE(testing::Message() << "row " << no << ", m " << m);
      set_even_b_problem(L, no);
      const float a = L.F(1), b = L.F(2), c = L.F(3);
      const bool rejected = (no == 4 && m == -3) || (no == 8 && m == -4) || (no == 9 && m == -2);
      EXPECT_EQ(set_rearranged_equation(L, static_cast<float>(m)), !rejected);
      EXPECT_EQ(L.T(35), m);
      EXPECT_EQ(L.T(31), a * m - b);
      EXPECT_EQ(L.T(32), -c);
      EXPECT_EQ(L.T(33), a * m);
      EXPECT_LT(L.T(33), 0);
      EXPECT_EQ(L.T(34), b - a * m);
    }
  }
}

// The pages draw the row, then m; a rejected pair uses both draws and starts again. Every
// seed's run of problems follows that order, with the real generator.
TEST(EvenBProblems, EverySeedDrawsRowThenShiftUntilAPairIsAccepted) {
  int rejections = 0;
  for (unsigned seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(seed);
    rt::Random R(seed);
    for (int problem = 0; problem < 5; ++problem) {
      float row = 0, m = 0;
      for (;;) {
        row = static_cast<float>(R.draw(10, 1));
        m = -static_cast<float>(R.draw(5, 1));
        if ((row == 4 && m == -3) || (row == 8 && m == -4) || (row == 9 && m == -2)) {
          ++rejections;
          continue;
        }
        break;
      }
      pick_even_b_problem(L);
      make_rearranged_equation(L);
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(L.F(i), L.F(10 * i + row));
      EXPECT_EQ(L.T(35), m);
      EXPECT_NE(L.T(31), 0);
      EXPECT_EQ(L.T_s(35), std::to_string(static_cast<int>(m)));
      EXPECT_EQ(L.T_s(31), std::to_string(static_cast<int>(L.T(31))));
    }
    EXPECT_EQ(L.RND.next(), R.next());
  }
  EXPECT_GT(rejections, 0) << "no seed reached a rejected pair";
}

TEST(EvenBProblems, ExampleThreeTakesOneDrawAProblem) {
  for (unsigned seed : {0u, 77u, 141u}) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(seed);
    rt::Random R(seed);
    for (int problem = 0; problem < 4; ++problem) EXPECT_EQ(pick_even_b_problem(L), R.draw(10, 1));
    EXPECT_EQ(L.RND.next(), R.next());
  }
}

// The texts of page ⑨: row `no`, its texts filled and edited to row 6.
void example3_texts(shell::Lesson& L, int no) {
  set_even_b_problem(L, no);
  shell::fill_number_strings(L);
  format_coefficient_texts(L, 6);
}

TEST(EvenBLines, EveryRowsEquationAndResult) {
  struct Row {
    const char* equation;
    const char* result;
  };
  const Row rows[] = {
      {"3x^2-8x+2=0", "=ﾀ4@!10ﾝ/3ﾀ"},  {"x^2+6x+7=0", "=-3@!2ﾝ"},
      {"x^2-8x+11=0", "=4@!5ﾝ"},       {"2x^2-6x+3=0", "=ﾀ3@!3ﾝ/2ﾀ"},
      {"x^2+4x-3=0", "=-2@!7ﾝ"},       {"5x^2+8x-1=0", "=ﾀ-4@!21ﾝ/5ﾀ"},
      {"x^2-6x+7=0", "=3@!2ﾝ"},        {"x^2-4x+2=0", "=2@!2ﾝ"},
      {"2x^2-4x+1=0", "=ﾀ2@!2ﾝ/2ﾀ"},   {"2x^2+4x-7=0", "=ﾀ-2@3!2ﾝ/2ﾀ"},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    example3_texts(L, no);
    EXPECT_EQ(equation_text(L), rows[no - 1].equation);
    EXPECT_EQ(even_b_lines(L).result, rows[no - 1].result);
  }
}

// Every line of a row, as the pages join them: the two substituted fractions and the working.
TEST(EvenBLines, WorkedLinesOfARow) {
  struct Case {
    int no;
    const char* substituted;
    const char* evaluated;
    const char* discriminant;
    const char* simplified;
    const char* common_factor;
  };
  const Case cases[] = {
      {1, "ﾀ-(-8)@!(-8)^2-4*3*2ﾝ/2*3ﾀ", "ﾀ8@!64-24ﾝ/6ﾀ", "=ﾀ8@!40ﾝ/6ﾀ", "=ﾀ8@2!10ﾝ/6ﾀ",
       "=ﾀ2(4@!10ﾝ)/6ﾀ"},
      // A negative c in parentheses makes the radicand's second term positive.
      {5, "ﾀ-4@!4^2-4*1*(-3)ﾝ/2*1ﾀ", "ﾀ-4@!16+12ﾝ/2ﾀ", "=ﾀ-4@!28ﾝ/2ﾀ", "=ﾀ-4@2!7ﾝ/2ﾀ",
       "=ﾀ2(-2@!7ﾝ)/2ﾀ"},
      {6, "ﾀ-8@!8^2-4*5*(-1)ﾝ/2*5ﾀ", "ﾀ-8@!64+20ﾝ/10ﾀ", "=ﾀ-8@!84ﾝ/10ﾀ", "=ﾀ-8@2!21ﾝ/10ﾀ",
       "=ﾀ2(-4@!21ﾝ)/10ﾀ"},
      // The only row whose root factor shows after the common factor is taken out.
      {10, "ﾀ-4@!4^2-4*2*(-7)ﾝ/2*2ﾀ", "ﾀ-4@!16+56ﾝ/4ﾀ", "=ﾀ-4@!72ﾝ/4ﾀ", "=ﾀ-4@6!2ﾝ/4ﾀ",
       "=ﾀ2(-2@3!2ﾝ)/4ﾀ"},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    example3_texts(L, c.no);
    EXPECT_EQ(substituted_fraction(L).whole(), c.substituted);
    EXPECT_EQ(evaluated_fraction(L).whole(), c.evaluated);
    const EvenBLines l = even_b_lines(L);
    EXPECT_EQ(l.discriminant, c.discriminant);
    EXPECT_EQ(l.simplified, c.simplified);
    EXPECT_EQ(l.common_factor, c.common_factor);
  }
  // The substituted a keeps its digit 1 where the equation leaves it out.
  example3_texts(L, 2);
  EXPECT_EQ(substituted_fraction(L).whole(), "ﾀ-6@!6^2-4*1*7ﾝ/2*1ﾀ");
  EXPECT_EQ(L.F_s(1) + "," + L.F_s(2) + "," + L.F_s(3), "1,6,7");
}

// Page ⑪: the given equation, its left side multiplied out, everything brought to the left,
// and the standard form, for pairs of row and m.
TEST(EvenBLines, RearrangedEquations) {
  struct Case {
    int no;
    float m;
    const char* given;
    const char* multiplied;
    const char* collected;
    const char* standard;
  };
  const Case cases[] = {
      {1, -2, "3x(x-2)=2x-2", "3x^2-6x=2x-2", "3x^2-6x-2x+2=0", "3x^2-8x+2=0"},
      {2, -2, "x(x-2)=-8x-7", "x^2-2x=-8x-7", "x^2-2x+8x+7=0", "x^2+6x+7=0"},
      // am = -1 shrinks to "-"; b - am = 1 and -1 to "+" and "-"; am - b = -1 to "-".
      {5, -1, "x(x-1)=-5x+3", "x^2-x=-5x+3", "x^2-x+5x-3=0", "x^2+4x-3=0"},
      {2, -1, "x(x-1)=-7x-7", "x^2-x=-7x-7", "x^2-x+7x+7=0", "x^2+6x+7=0"},
      {1, -3, "3x(x-3)=-x-2", "3x^2-9x=-x-2", "3x^2-9x+x+2=0", "3x^2-8x+2=0"},
      {8, -5, "x(x-5)=-x-2", "x^2-5x=-x-2", "x^2-5x+x+2=0", "x^2-4x+2=0"},
      {7, -5, "x(x-5)=x-7", "x^2-5x=x-7", "x^2-5x-x+7=0", "x^2-6x+7=0"},
      {8, -3, "x(x-3)=x-2", "x^2-3x=x-2", "x^2-3x-x+2=0", "x^2-4x+2=0"},
      // -c of 1 or -1 keeps its digit.
      {6, -1, "5x(x-1)=-13x+1", "5x^2-5x=-13x+1", "5x^2-5x+13x-1=0", "5x^2+8x-1=0"},
      {9, -1, "2x(x-1)=2x-1", "2x^2-2x=2x-1", "2x^2-2x-2x+1=0", "2x^2-4x+1=0"},
      {10, -1, "2x(x-1)=-6x+7", "2x^2-2x=-6x+7", "2x^2-2x+6x-7=0", "2x^2+4x-7=0"},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.no << ", m " << c.m);
    set_even_b_problem(L, c.no);
    ASSERT_TRUE(set_rearranged_equation(L, c.m));
    shell::fill_number_strings(L);
    format_coefficient_texts(L, 10);
    const EvenBLines l = even_b_lines(L);
    EXPECT_EQ(l.given, c.given);
    EXPECT_EQ(l.multiplied, c.multiplied);
    EXPECT_EQ(l.collected, c.collected);
    EXPECT_EQ(equation_text(L), c.standard);
  }
}

// The edits of the even-b pages on one value: k/g before the root sign, then page ⑪'s
// coefficients: am-b opening the right side, b-am and am after another term, -c.
TEST(EvenBLines, EditsOfTheEvenBRowsTestTheNumber) {
  struct Case {
    float v;
    const char* root_factor;  // T_s(16)
    const char* opening;      // T_s(31)
    const char* following;    // T_s(33), T_s(34)
    const char* constant;     // T_s(32)
  };
  const Case cases[] = {
      {1, "", "", "+", "+1"},
      {-1, "-1", "-", "-", "-1"},
      {3, "3", "3", "+3", "+3"},
      {-12, "-12", "-12", "-12", "-12"},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    for (int i : {16, 31, 32, 33, 34}) L.T(i) = c.v;
    shell::fill_number_strings(L);
    const std::string plain = L.T_s(31);
    format_coefficient_texts(L, 6);  // page ⑨ leaves page ⑪'s texts alone
    EXPECT_EQ(L.T_s(16), c.root_factor);
    for (int i : {31, 32, 33, 34}) EXPECT_EQ(L.T_s(i), plain);

    shell::fill_number_strings(L);
    format_coefficient_texts(L, 10);
    EXPECT_EQ(L.T_s(16), c.root_factor);
    EXPECT_EQ(L.T_s(31), c.opening);
    EXPECT_EQ(L.T_s(32), c.constant);
    EXPECT_EQ(L.T_s(33), c.following);
    EXPECT_EQ(L.T_s(34), c.following);
  }
}

}  // namespace
}  // namespace pelimar
