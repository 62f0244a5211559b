// rt's float maths functions against the exact value rounded once to float, over many
// arguments of the ranges the lessons give them: the float every C library must then give,
// so that a figure's points are the same on glibc, musl and in the browser. The exact value
// is long double's (64 bits of mantissa on x86-64, the machine the records are made on).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

#include "platform/core/runtime.h"

namespace {

// The float nearest to `exact`; none where `exact` lies so near the midpoint of two floats
// that a result carried in double may fall on either side (a few arguments in millions).
std::optional<float> rounded_once(long double exact) {
  const float nearest = static_cast<float>(exact);
  const float other = std::nextafter(nearest, exact > nearest ? INFINITY : -INFINITY);
  const long double midpoint = (static_cast<long double>(nearest) + other) / 2;
  if (std::fabs(exact - midpoint) <= std::fabs(exact) * 0x1p-50L) return std::nullopt;
  return nearest;
}

struct Function {
  const char* name;
  float (*under_test)(float);
  long double (*exact)(long double);
  float largest;  // arguments from the smallest normal float to this, and their negatives
  std::uint32_t stride;  // every stride-th float of that range
};

float power_2(float x) { return rt::power(x, 2); }
long double exact_power_2(long double x) { return x * x; }
float power_3(float x) { return rt::power(x, 3); }
long double exact_power_3(long double x) { return x * x * x; }

// Each function over about a million arguments: angles to four turns either way for the sine
// and cosine, any slope the figures divide out for the arctangent, a lesson's numbers for the
// powers.
const Function kFunctions[] = {
    {"sin", rt::sin, [](long double x) { return std::sin(x); }, 8 * 3.1415927f, 2111},
    {"cos", rt::cos, [](long double x) { return std::cos(x); }, 8 * 3.1415927f, 2111},
    {"atn", rt::atn, [](long double x) { return std::atan(x); }, 1e8f, 2579},
    {"power 2", power_2, exact_power_2, 1e6f, 2459},
    {"power 3", power_3, exact_power_3, 1e4f, 2339},
};

TEST(FloatMaths, GiveTheExactValueRoundedOnce) {
  for (const Function& f : kFunctions) {
    std::size_t tried = 0, wrong = 0;
    std::ostringstream first_wrong;
    first_wrong.precision(9);
    const std::uint32_t last = std::bit_cast<std::uint32_t>(f.largest);
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0x1p-126f); bits <= last; bits += f.stride) {
      for (const float x : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
        const std::optional<float> want = rounded_once(f.exact(x));
        if (!want) continue;
        ++tried;
        const float got = f.under_test(x);
        if (got == *want) continue;
        if (++wrong <= 5) first_wrong << "\n  " << f.name << '(' << x << ") = " << got << ", rounded once " << *want;
      }
    }
    EXPECT_GT(tried, 500'000u) << f.name;
    EXPECT_EQ(wrong, 0u) << "of " << tried << " arguments of " << f.name << ", first:" << first_wrong.str();
  }
}

}  // namespace
