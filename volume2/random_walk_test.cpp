// Long random walks through the whole program: menus, units, pages and drills chosen and
// answered at random, stray keys included. Nothing may end on the error screen or send a
// coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/headless.h"
#include "shell/test_pages.h"
#include "tools/replay.h"
#include "volume2/program.h"

namespace {

std::string random_keys(unsigned seed, int choices) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    const int r = static_cast<int>(gen() % 100);
    if (r < 55) {
      keys += std::to_string(1 + gen() % 6) + "\r";  // a menu, sub-menu or next-step choice
    } else if (r < 70) {
      keys += "1\r";  // ends a drill
    } else if (r < 80) {
      keys += std::to_string(7 + gen() % 5) + "\r";  // unit 1's last items, or out of range
    } else {
      keys += stray[gen() % stray.size()];
    }
  }
  return keys;
}

TEST(HalvoricRandomWalk, NeverFailsForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(random_keys(static_cast<unsigned>(seed), 200), replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(volume2::run_halvoric, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    ASSERT_TRUE(shell::testing::all_coordinates_finite(P)) << "seed " << seed;
  }
}

}  // namespace
