// The walk's summary of its step times: the count, the longest and the counts over 8 and
// 16.7 ms exact, a rank's time within 0.05 % of the exact one (exact below 2 µs), over times
// from nanoseconds to minutes.
#include "bench/step_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(StepTimes, SummarisesAsTheSortedTimesWould) {
  std::mt19937_64 random(7);
  std::vector<std::int64_t> ns;
  for (int i = 0; i < 20000; ++i) {
    // spread over 1 ns to about 100 s, as many in each power of ten
    const double exponent = std::uniform_real_distribution<double>(0, 11)(random);
    ns.push_back(static_cast<std::int64_t>(std::pow(10.0, exponent)));
  }
  for (std::int64_t edge : {8'000'000, 8'000'001, 16'700'000, 16'700'001}) ns.push_back(edge);
  bench::StepTimes times;
  for (std::int64_t t : ns) times.add(std::chrono::nanoseconds(t));
  std::sort(ns.begin(), ns.end());

  EXPECT_EQ(times.count(), ns.size());
  EXPECT_EQ(times.max_ms(), static_cast<double>(ns.back()) / 1e6);
  EXPECT_EQ(times.over_8ms(), static_cast<std::uint64_t>(std::count_if(ns.begin(), ns.end(), [](auto t) { return t > 8'000'000; })));
  EXPECT_EQ(times.over_16_7ms(),
            static_cast<std::uint64_t>(std::count_if(ns.begin(), ns.end(), [](auto t) { return t > 16'700'000; })));
  std::vector<std::size_t> ranks = {0, ns.size() / 2, ns.size() * 9 / 10, ns.size() - 1};
  for (std::size_t rank = 1; rank < ns.size(); rank += 37) ranks.push_back(rank);
  for (std::size_t rank : ranks) {
    const double exact = static_cast<double>(ns[rank]) / 1e6;
    const double tolerance = ns[rank] < 2048 ? 0 : exact * 0.0005;
    ASSERT_NEAR(times.at_rank_ms(rank), exact, tolerance) << "rank " << rank;
  }
}

}  // namespace
