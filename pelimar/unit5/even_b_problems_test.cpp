// The even-b problems of unit 5's pages ⑨ and ⑪: every row worked out, every pair of row and
// shift rearranged, and the draws a seed makes.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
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
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& w = rows[no - 1];
    const EvenBProblem p = even_b_problem(no);
    EXPECT_EQ(p.f.a, w.a);
    EXPECT_EQ(p.f.b, w.b);
    EXPECT_EQ(p.f.c, w.c);
    EXPECT_EQ(p.f.two_a, 2 * w.a);
    EXPECT_EQ(p.f.minus_b, -w.b);
    EXPECT_EQ(p.f.b_squared, w.b * w.b);
    EXPECT_EQ(p.f.minus_4ac, -4 * w.a * w.c);
    EXPECT_EQ(p.f.d, w.d);
    EXPECT_EQ(p.k, w.k);
    EXPECT_EQ(p.r, w.r);
    EXPECT_EQ(p.k * p.k * p.r, p.f.d);
    EXPECT_EQ(p.g, w.g);
    EXPECT_EQ(p.over, w.over);
    EXPECT_EQ(p.minus_b, w.minus_b);
    EXPECT_EQ(p.root, w.root);
  }
}

TEST(EvenBProblems, EveryPairOfRowAndShiftRearrangesOrIsRejected) {
  for (int no = 1; no <= 10; ++no) {
    for (int m = -1; m >= -5; --m) {
      SCOPED_TRACE(testing::Message() << "row " << no << ", m " << m);
      EvenBProblem p = even_b_problem(no);
      const float a = p.f.a, b = p.f.b, c = p.f.c;
      const bool rejected = (no == 4 && m == -3) || (no == 8 && m == -4) || (no == 9 && m == -2);
      EXPECT_EQ(set_rearranged_equation(p, static_cast<float>(m)), !rejected);
      EXPECT_EQ(p.m, m);
      EXPECT_EQ(p.am_minus_b, a * m - b);
      EXPECT_EQ(p.minus_c, -c);
      EXPECT_EQ(p.am, a * m);
      EXPECT_LT(p.am, 0);
      EXPECT_EQ(p.b_minus_am, b - a * m);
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
      const EvenBProblem p = make_rearranged_equation(L);
      const EvenBProblem drawn = even_b_problem(static_cast<int>(row));
      EXPECT_EQ(p.f.a, drawn.f.a);
      EXPECT_EQ(p.f.b, drawn.f.b);
      EXPECT_EQ(p.f.c, drawn.f.c);
      EXPECT_EQ(p.m, m);
      EXPECT_NE(p.am_minus_b, 0);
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
    for (int problem = 0; problem < 4; ++problem) {
      const EvenBProblem p = pick_even_b_problem(L);
      const EvenBProblem drawn = even_b_problem(R.draw(10, 1));
      EXPECT_EQ(p.f.a, drawn.f.a);
      EXPECT_EQ(p.f.b, drawn.f.b);
      EXPECT_EQ(p.f.c, drawn.f.c);
    }
    EXPECT_EQ(L.RND.next(), R.next());
  }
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
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const EvenBProblem p = even_b_problem(no);
    EXPECT_EQ(formula_texts(p.f).equation, rows[no - 1].equation);
    EXPECT_EQ(even_b_lines(p).result, rows[no - 1].result);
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    const EvenBProblem p = even_b_problem(c.no);
    const FormulaTexts t = formula_texts(p.f);
    EXPECT_EQ(t.substituted.whole(), c.substituted);
    EXPECT_EQ(t.evaluated.whole(), c.evaluated);
    const EvenBLines l = even_b_lines(p);
    EXPECT_EQ(l.discriminant, c.discriminant);
    EXPECT_EQ(l.simplified, c.simplified);
    EXPECT_EQ(l.common_factor, c.common_factor);
  }
  // The substituted a keeps its digit 1 where the equation leaves it out.
  const FormulaTexts row2 = formula_texts(even_b_problem(2).f);
  EXPECT_EQ(row2.substituted.whole(), "ﾀ-6@!6^2-4*1*7ﾝ/2*1ﾀ");
  EXPECT_EQ(row2.a + "," + row2.b + "," + row2.c, "1,6,7");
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
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.no << ", m " << c.m);
    EvenBProblem p = even_b_problem(c.no);
    ASSERT_TRUE(set_rearranged_equation(p, c.m));
    const EvenBLines l = even_b_lines(p);
    EXPECT_EQ(l.given, c.given);
    EXPECT_EQ(l.multiplied, c.multiplied);
    EXPECT_EQ(l.collected, c.collected);
    EXPECT_EQ(formula_texts(p.f).equation, c.standard);
  }
}

// The edits of the even-b lines on one value: k/g before the root sign, then page ⑪'s
// coefficients: am-b opening the right side, b-am and am after another term, -c.
TEST(EvenBLines, EditsOfTheEvenBRowsTestTheNumber) {
  struct Case {
    float v;
    const char* root_factor;  // k/g
    const char* opening;      // am-b
    const char* following;    // am, b-am
    const char* constant;     // -c
  };
  const Case cases[] = {
      {1, "", "", "+", "+1"},
      {-1, "-1", "-", "-", "-1"},
      {3, "3", "3", "+3", "+3"},
      {-12, "-12", "-12", "-12", "-12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    // Row 1 (3x^2-8x+2=0, k = 2, r = 10, g = 2) with each value put in its place.
    EvenBProblem p = even_b_problem(1);
    p.root = c.v;
    p.m = -1;
    p.am_minus_b = c.v;
    p.am = c.v;
    p.b_minus_am = c.v;
    p.minus_c = c.v;
    const EvenBLines l = even_b_lines(p);
    EXPECT_EQ(l.common_factor, std::string("=ﾀ2(4@") + c.root_factor + "!10ﾝ)/6ﾀ");
    EXPECT_EQ(l.given, std::string("3x(x-1)=") + c.opening + "x" + c.constant);
    EXPECT_EQ(l.multiplied, std::string("3x^2") + c.following + "x=" + c.opening + "x" + c.constant);
    EXPECT_EQ(l.collected, std::string("3x^2") + c.following + "x" + c.following + "x+2=0");
  }
}

}  // namespace
}  // namespace pelimar
