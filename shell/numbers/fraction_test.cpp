/*
 * Checks the reduction, the divisor and the remainder on small whole numbers, which floats hold
 * exactly, so plain equality is enough.
 */
#include "shell/numbers/fraction.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(Fraction, ReducesToLowestTermsWithTheSignInFront) {
  struct Case {
    float top, bottom;
    const char* text;
  };
  // The zero rows matter: 0 over -5 must not get a minus sign, and a bottom of 0 gives an empty
  // text even under a top of 0.
  const Case cases[] = {
      {8, 2, "4"},      {-6, 2, "-3"},    {12, 8, "ﾀ3/2ﾀ"},  {-4, 8, "-ﾀ1/2ﾀ"}, {7, 3, "ﾀ7/3ﾀ"},
      {-14, 4, "-ﾀ7/2ﾀ"}, {1, 13, "ﾀ1/13ﾀ"}, {0, 5, "0"},   {0, -5, "0"},      {5, 1, "5"},
      {-5, 1, "-5"},    {0, 1, "0"},      {6, -1, "-6"},    {3, -6, "-ﾀ1/2ﾀ"}, {-3, -6, "ﾀ1/2ﾀ"},
      {9, 0, ""},       {0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::reduced_fraction(c.top, c.bottom), c.text) << c.top << "/" << c.bottom;
  }
}

TEST(Fraction, GcdDoesNotDependOnTheOrder) {
  // The typed first tuple settles the element type, and the bare lists convert to it.
  for (auto [a, b, g] : {std::tuple{2.f, 4.f, 2.f}, {4, 2, 2}, {0, 7, 7}, {18, 12, 6}, {13, 13, 13}}) {
    EXPECT_EQ(shell::gcd(a, b), g) << a << "," << b;
  }
}

TEST(Fraction, FloorRemainderFollowsTheFloor) {
  EXPECT_EQ(shell::floor_remainder(7, 3), 1);
  EXPECT_EQ(shell::floor_remainder(2, 4), 2);
  // -7 / 3 floors to -3, and -7 + 9 = 2; cutting towards zero would give -1.
  EXPECT_EQ(shell::floor_remainder(-7, 3), 2);
}

}  // namespace
