// A random source for tests that gives the r values it was handed, in order.
#pragma once

#include <stdexcept>
#include <vector>

namespace halvoric::testing {

struct ScriptedSource {
  std::vector<float> r;
  std::size_t used = 0;
  int draw(int n, int k) {
    if (used == r.size()) throw std::runtime_error("script used up");
    return static_cast<int>(r[used++] * static_cast<float>(n) + static_cast<float>(k));
  }
};

// The r that makes int(r*n + k) give `value`.
inline float r_for(int value, int n, int k) {
  return (static_cast<float>(value - k) + 0.5f) / static_cast<float>(n);
}

}  // namespace halvoric::testing
