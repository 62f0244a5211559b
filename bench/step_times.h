// The times of a walk's key steps, kept as a summary of fixed size however long the walk:
// the count, the longest, how many took longer than each of two limits (exact), and a
// histogram from which a rank's time is read to within 0.05 % (exact below 2 µs). The
// histogram (about 450 KB) is kept on the heap, so that a StepTimes on the stack takes little
// of it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

class StepTimes {
 public:
  void add(std::chrono::nanoseconds t);

  std::uint64_t count() const { return count_; }
  double max_ms() const { return static_cast<double>(max_ns_) / 1e6; }
  std::uint64_t over_8ms() const { return over_8ms_; }
  std::uint64_t over_16_7ms() const { return over_16_7ms_; }
  // The time of the step at `rank` (0: the shortest) were the steps sorted by time, in ms;
  // rank must be below count().
  double at_rank_ms(std::uint64_t rank) const;

 private:
  // Each power of two from 2048 ns up is cut into 1024 bins of equal width; below it, one
  // bin a nanosecond.
  static constexpr int kSubBits = 10;
  static constexpr std::size_t kBins = std::size_t{65 - kSubBits} << kSubBits;
  static std::size_t bin_of(std::uint64_t ns);
  static double middle_ns(std::size_t bin);

  std::uint64_t count_ = 0, max_ns_ = 0, over_8ms_ = 0, over_16_7ms_ = 0;
  std::vector<std::uint64_t> bins_ = std::vector<std::uint64_t>(kBins);
};

}  // namespace bench
