#include "platform/headless/shortest_float.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(ShortestFloat, SearchWritesWhatToCharsWritesForEveryKindOfFloat) {
  const float cases[] = {1.0f, 71.0f, 30.5f, 1.570795f, 0.1f, 0.001f, 1e-4f, 123456789.0f, 1e6f, 1e7f, 3e7f,
                         16777216.0f, 1.5e-7f, 683.0f / 3.0f, std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(), -2.5f, 9.999999e-5f, 8.589973e9f};
  for (float v : cases) EXPECT_EQ(platform::shortest_float_by_search(v), platform::shortest_float(v)) << v;
}

// Every power of two and its neighbours, where the float below is nearer than the one above, and
// a sweep of bit patterns over the whole range.
TEST(ShortestFloat, SearchWritesWhatToCharsWritesAcrossTheRange) {
  for (int e = -149; e <= 127; ++e) {
    const float p = std::ldexp(1.0f, e);
    for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e38f)})
      ASSERT_EQ(platform::shortest_float_by_search(v), platform::shortest_float(v)) << v;
  }
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 400000; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    const float v = std::bit_cast<float>(static_cast<std::uint32_t>(state));
    if (std::isnan(v)) continue;
    ASSERT_EQ(platform::shortest_float_by_search(v), platform::shortest_float(v)) << std::bit_cast<std::uint32_t>(v);
  }
  // The numbers pages draw with: tenths, halves and sixteenths of the page's coordinates.
  for (int k = -20000; k <= 20000; ++k)
    for (float v : {k / 10.0f, k / 2.0f, k / 16.0f, k / 3.0f})
      ASSERT_EQ(platform::shortest_float_by_search(v), platform::shortest_float(v)) << v;
}

}  // namespace
