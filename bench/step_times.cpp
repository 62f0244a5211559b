/*
 * Adding a time counts it in one histogram bin; reading a rank sums bins from the shortest up and
 * gives the middle of the one the rank falls in.
 */
#include "bench/step_times.h"

#include <algorithm>
#include <bit>

namespace bench {

std::size_t StepTimes::bin_of(std::uint64_t ns) {
  // 5000 ns has 13 bits: shift 2, bin 2048 + 1250 = 3298.
  const int shift = std::max(0, static_cast<int>(std::bit_width(ns)) - (kSubBits + 1));
  return (static_cast<std::size_t>(shift) << kSubBits) + static_cast<std::size_t>(ns >> shift);
}

double StepTimes::middle_ns(std::size_t bin) {
  // The kept top bit adds one to bin >> kSubBits, hence the - 1.
  const std::size_t shift = bin < (std::size_t{2} << kSubBits) ? 0 : (bin >> kSubBits) - 1;
  const double low = static_cast<double>((bin - (shift << kSubBits)) << shift);
  return shift == 0 ? low : low + static_cast<double>(std::uint64_t{1} << shift) / 2;
}

void StepTimes::add(std::chrono::nanoseconds t) {
  const std::uint64_t ns = t.count() < 0 ? 0 : static_cast<std::uint64_t>(t.count());
  ++count_;
  max_ns_ = std::max(max_ns_, ns);
  over_8ms_ += ns > 8'000'000;
  over_16_7ms_ += ns > 16'700'000;
  ++bins_[bin_of(ns)];
}

double StepTimes::at_rank_ms(std::uint64_t rank) const {
  std::uint64_t below = 0;
  for (std::size_t b = 0; b < kBins; ++b) {
    below += bins_[b];
    // A lone 5000 ns step would otherwise read 5002, past the longest.
    if (rank < below) return std::min(middle_ns(b), static_cast<double>(max_ns_)) / 1e6;
  }
  return max_ms();
}

}  // namespace bench
