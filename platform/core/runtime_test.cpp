/*
 * Exercises the run-time services through fixed cases: number conversions, arithmetic and its
 * errors, the computed jump, the random generator and array bounds. Conversions compare tables of
 * inputs with expected results. Failing calls must throw rt::Error, and generators given equal
 * seeds are run side by side.
 */
#include "platform/core/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Val, ReadsTheLongestWellFormedPrefix) {
  struct Case {
    const char* in;
    float out;
  } cases[] = {
      {"", 0},      {"12", 12},     {"-3", -3},   {"1.5", 1.5f}, {".5", 0.5f},  {"-.25", -0.25f},
      {"--5", 0},   {"1.2.3", 1.2f}, {"7/2", 7},   {"-", 0},      {".", 0},      {"3-4", 3},
      {"abc", 0},   {"0009", 9},    {"12.", 12},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(rt::val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Str, LeadingBlankWhenNotNegative) {
  struct Case {
    float in;
    const char* out;
  } cases[] = {
      {0, " 0"},          {-0.0f, " 0"},     {5, " 5"},        {-12, "-12"},        {1234567, " 1234567"},
      {0.5f, " 0.5"},     {-0.25f, "-0.25"}, {1.5f, " 1.5"},   {1.4142135f, " 1.414214"},
      {1.0f / 3, " 0.3333333"}, {2.5e8f, " 2.5E+08"},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::str(c.in), c.out) << c.in;
}

TEST(Errors, CarryTheirNumberAndTheFailingLine) {
  int line = 0;
  try {
    // Keep this directly above the call: the default location argument takes the line where
    // rt::div is called, which __LINE__ + 1 predicts.
    line = __LINE__ + 1;
    rt::div(1, 0);
    FAIL();
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.number, rt::kDivisionByZero);
    EXPECT_EQ(e.line, line);
  }
  EXPECT_THROW(rt::checked(INFINITY), rt::Error);
  EXPECT_THROW(rt::mod(5, 0), rt::Error);
  EXPECT_THROW(rt::sqrt(-1), rt::Error);
}

TEST(Arithmetic, RemainderTakesTheDividendsSign) {
  EXPECT_EQ(rt::mod(7, 3), 1);
  // Division truncates toward zero: -7 = -2 * 3 - 1, so the remainder is -1, not 2.
  EXPECT_EQ(rt::mod(-7, 3), -1);
  EXPECT_EQ(rt::mod(7, -3), 1);
  EXPECT_EQ(rt::floor(-1.5f), -2);
  EXPECT_FLOAT_EQ(rt::power(3, 2), 9);
}

TEST(Select, TruncatesTowardZeroAndFallsThroughOutsideTheRange) {
  EXPECT_EQ(rt::select(2.5f, 8), 2);
  EXPECT_EQ(rt::select(1, 8), 1);
  EXPECT_EQ(rt::select(8.9f, 8), 8);
  EXPECT_EQ(rt::select(0.9f, 8), 0);
  EXPECT_EQ(rt::select(-1, 8), 0);
  EXPECT_EQ(rt::select(9, 8), 0);
  // NaN lies in no range, so it must fall through as 0 too.
  EXPECT_EQ(rt::select(NAN, 8), 0);
}

TEST(Random, NeverReachesOneAndRepeatsForASeed) {
  for (std::uint32_t seed = 0; seed <= rt::kLastSeed; ++seed) {
    rt::Random a(seed), b(seed);
    for (int i = 0; i < 2000; ++i) {
      float r = a.next();
      ASSERT_GE(r, 0.0f);
      ASSERT_LT(r, 1.0f);
      ASSERT_EQ(r, b.next());
      // The top draw is int(r * 10 + 1) with r below 1, so 10; float rounding must not lift it to
      // 11.
      ASSERT_LT(a.draw(10, 1), 11);
      // The draw above used one number of a, so b skips one to stay in step.
      b.next();
    }
  }
  rt::Random a(1), b(2);
  EXPECT_NE(a.next(), b.next());
}

TEST(Random, DrawsCoverTheirRange) {
  rt::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(r.draw(5, 2));
  // Comparing whole sets catches both a missing value and one outside 2 to 6.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(Array, IndexOutOfRangeIsError9) {
  rt::Array<float> a(40);
  a(0) = 1;
  a(40) = 2;
  EXPECT_EQ(a(40), 2);
  // 1e9f still fits a 32-bit int, so the bounds check is what it tests.
  for (float bad : {-1.0f, 41.0f, 1e9f}) {
    try {
      a(bad);
      FAIL() << bad;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.number, rt::kSubscript);
    }
  }
}

}  // namespace
