// Long random walks through the whole program: menus, units and pages chosen at random, the
// moving points stepped and stopped, stray keys included. Nothing may end on the error
// screen or send a coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "applications/program.h"
#include "platform/headless.h"
#include "tools/replay.h"

namespace {

std::string random_keys(unsigned seed, int choices) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    const int r = static_cast<int>(gen() % 100);
    if (r < 55) {
      keys += std::to_string(1 + gen() % 9) + "\r";  // a menu or sub-menu choice
    } else if (r < 65) {
      keys += "1";  // stops the moving points
    } else if (r < 75) {
      keys += std::string(1 + gen() % 12, 'k');  // a run of key waits or animation steps
    } else {
      keys += stray[gen() % stray.size()];
    }
  }
  return keys;
}

bool finite_numbers(const std::string& line) {
  const std::string head = line.substr(0, line.find(" s=\""));
  return head.find("nan") == std::string::npos && head.find("inf") == std::string::npos;
}

TEST(DunsetraRandomWalk, NeverFailsForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(random_keys(static_cast<unsigned>(seed), 300), replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(applications::run_dunsetra, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    for (const std::string& l : P.log()) ASSERT_TRUE(finite_numbers(l)) << "seed " << seed << ": " << l;
  }
}

}  // namespace
