/*
 * The tests set DS and DB on a headless lesson, run the fraction routines and compare the text in
 * A2_s and the gcd in X3.
 */
#include "shell/fraction.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/headless/headless.h"

namespace {

// No gcd of two magnitudes is negative, so this value can only survive if X3 was not written.
constexpr float kUnset = -42;

TEST(Fraction, ReducesToLowestTermsWithTheSignInFront) {
  struct Case {
    float ds, db;
    const char* text;  // nullptr: A2_s unchanged
    float gcd;         // kUnset: X3 unchanged
  };
  // Only DB = 1 skips the gcd: 5/1 leaves X3 alone, while 6/-1 goes through compute_gcd and sets
  // it to 1.
  const Case cases[] = {
      {8, 2, "4", 2},         {-6, 2, "-3", 2},         {12, 8, "ﾀ3/2ﾀ", 4},
      {-4, 8, "-ﾀ1/2ﾀ", 4},   {7, 3, "ﾀ7/3ﾀ", 1},       {-14, 4, "-ﾀ7/2ﾀ", 2},
      {1, 13, "ﾀ1/13ﾀ", 1},   {0, 5, "0", 5},           {0, -5, "0", 5},
      {5, 1, "5", kUnset},    {-5, 1, "-5", kUnset},    {0, 1, "0", kUnset},
      {6, -1, "-6", 1},       {3, -6, "-ﾀ1/2ﾀ", 3},     {-3, -6, "ﾀ1/2ﾀ", 3},
      {9, 0, nullptr, kUnset}, {0, 0, nullptr, kUnset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ds << "/" << c.db);
    platform::Headless P;
    shell::Lesson L{P};
    L.A2_s = "before";
    L.X3 = kUnset;
    L.DS = c.ds;
    L.DB = c.db;
    shell::reduce_fraction(L);
    EXPECT_EQ(L.A2_s, c.text ? c.text : "before");
    EXPECT_EQ(L.X3, c.gcd);
  }
}

TEST(Fraction, GcdDoesNotDependOnTheOrder) {
  platform::Headless P;
  shell::Lesson L{P};
  for (auto [a, b, g] : {std::tuple{2.f, 4.f, 2.f}, {4, 2, 2}, {0, 7, 7}, {18, 12, 6}, {13, 13, 13}}) {
    L.DS = a;
    L.DB = b;
    shell::compute_gcd(L);
    EXPECT_EQ(L.X3, g) << a << "," << b;
  }
}

TEST(Fraction, FloorRemainderFollowsTheFloor) {
  EXPECT_EQ(shell::floor_remainder(7, 3), 1);
  EXPECT_EQ(shell::floor_remainder(2, 4), 2);
  // floor(-7/3) is -3, so the result is -7 + 9 = 2; a remainder that truncates would give -1.
  EXPECT_EQ(shell::floor_remainder(-7, 3), 2);
}

}  // namespace
