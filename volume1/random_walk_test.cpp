// Long random walks through the whole program: menus, units, pages and drills chosen and
// answered at random, stray keys included. Nothing may end on the error screen or send a
// coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/headless.h"
#include "tools/replay.h"
#include "volume1/program.h"

namespace {

// With `key_runs`, a fifth of the choices are runs of 5 to 20 key presses, which carry the
// long pages of units 5 and 6 through their steps.
std::string random_keys(unsigned seed, int choices, bool key_runs = false) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    int r = static_cast<int>(gen() % 100);
    if (key_runs && r < 20) {
      keys += std::string(5 + gen() % 16, 'k');
    } else if (r < 55) {
      keys += std::to_string(1 + gen() % 8) + "\r";  // a menu, sub-menu or next-step choice
    } else if (r < 70) {
      keys += "1\r";  // ends a drill
    } else if (r < 80) {
      keys += std::to_string(9 + gen() % 5) + "\r";  // the long sub-menu's items, or out of range
    } else {
      keys += stray[gen() % stray.size()];
    }
  }
  return keys;
}

bool finite_numbers(const std::string& line) {
  return line.find("nan") == std::string::npos && line.find("inf") == std::string::npos;
}

TEST(RandomWalk, NeverFailsForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(random_keys(static_cast<unsigned>(seed), 200), replay::clock_for_seed(seed));
    replay::Outcome o = replay::run(volume1::run_pelimar, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    for (const std::string& l : P.log()) ASSERT_TRUE(finite_numbers(l)) << "seed " << seed << ": " << l;
  }
}

// Walks that start in unit 5 or unit 6 (alternately by seed), so that every seed goes
// through the formula unit's thirteen items or the exercise unit, and on to the rest.
TEST(RandomWalk, UnitsFiveAndSixNeverFailForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    const std::string start = seed % 2 == 0 ? "5\r" : "6\r";
    platform::Headless P(start + random_keys(static_cast<unsigned>(seed) + 1000, 300, true),
                         replay::clock_for_seed(seed));
    replay::Outcome o = replay::run(volume1::run_pelimar, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    for (const std::string& l : P.log()) ASSERT_TRUE(finite_numbers(l)) << "seed " << seed << ": " << l;
  }
}

}  // namespace
