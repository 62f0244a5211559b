#include "shell/numbers/square_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>


namespace {

struct Case {
  float n, k, r;
};

class SimplifySquareRoot : public ::testing::TestWithParam<Case> {};

TEST_P(SimplifySquareRoot, TakesEverySquareFactorOut) {
  const Case c = GetParam();
  const shell::SquareRoot s = shell::simplify_square_root(c.n);
  EXPECT_EQ(s.k, c.k) << "n = " << c.n;
  EXPECT_EQ(s.r, c.r) << "n = " << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SimplifySquareRoot,
    ::testing::Values(
        // Nothing to take out.
        Case{1, 1, 1}, Case{5, 1, 5}, Case{17, 1, 17}, Case{37, 1, 37}, Case{61, 1, 61},
        Case{65, 1, 65},
        // Perfect squares: a root that divides several times comes out once per pass.
        Case{4, 2, 1}, Case{9, 3, 1}, Case{16, 4, 1}, Case{25, 5, 1}, Case{49, 7, 1},
        Case{64, 8, 1}, Case{81, 9, 1},
        // A factor comes out and the rest stays under the root.
        Case{8, 2, 2}, Case{12, 2, 3}, Case{20, 2, 5}, Case{28, 2, 7}, Case{40, 2, 10},
        Case{45, 3, 5}, Case{72, 6, 2}, Case{84, 2, 21},
        // 201 = 3 * 67 comes out through its prime factors; the square of a prime above
        // the last trial root (211) stays.
        Case{40401, 201, 1}, Case{44521, 1, 44521}));

TEST(SimplifySquareRootGuard, ValuesBelowOneReturnAtOnceUnchanged) {
  for (float n : {0.0f, 0.5f, -4.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const shell::SquareRoot s = shell::simplify_square_root(n);  // must return (0 would divide at every trial)
    EXPECT_EQ(s.k, 1) << n;
    if (std::isnan(n)) {
      EXPECT_TRUE(std::isnan(s.r));
    } else {
      EXPECT_EQ(s.r, n);
    }
  }
}

}  // namespace
