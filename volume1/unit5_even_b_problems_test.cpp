// The even-b problems of unit 5's pages ⑨ and ⑪: every row worked out, every pair of row and
// shift rearranged, and the draws a seed makes.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/headless.h"
#include "volume1/unit5_even_b_problems.h"

namespace volume1 {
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
  pick_even_b_problem(L);  // writes the table
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& w = rows[no - 1];
    set_even_b_problem(L, static_cast<float>(no));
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

// The common factor is read from X3 three times; reduce_fraction computes no gcd for a
// denominator of 0 or 1. Every denominator handed over, |2a| twice and gcd(|2a|, |b|) once,
// is at least 2 on every row of the table.
TEST(EvenBProblems, EveryDenominatorOfTheCommonFactorIsAtLeastTwo) {
  platform::Headless P;
  shell::Lesson L{P};
  pick_even_b_problem(L);
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const int two_a = static_cast<int>(std::abs(2 * L.F(10 + no)));
    const int b = static_cast<int>(std::abs(L.F(20 + no)));
    EXPECT_GE(two_a, 2);
    EXPECT_GE(std::gcd(two_a, b), 2);
  }
}

TEST(EvenBProblems, EveryPairOfRowAndShiftRearrangesOrIsRejected) {
  platform::Headless P;
  shell::Lesson L{P};
  pick_even_b_problem(L);
  for (int no = 1; no <= 10; ++no) {
    for (int m = -1; m >= -5; --m) {
      SCOPED_TRACE(testing::Message() << "row " << no << ", m " << m);
      set_even_b_problem(L, static_cast<float>(no));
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
  for (unsigned seed = 0; seed <= 141; ++seed) {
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
      EXPECT_EQ(L.F(1), L.F(10 + row));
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

}  // namespace
}  // namespace volume1
