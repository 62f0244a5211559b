// Long random walks through the whole program: menus, units and pages chosen at random, the
// moving points stepped and stopped, stray keys included. Nothing may end on the error
// screen or send a coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <string>

#include "applications/program.h"
#include "platform/headless.h"
#include "platform/log_query.h"
#include "tools/replay.h"
#include "tools/test_program_run.h"

namespace {

// Menu and sub-menu choices, "1" alone (stops the moving points), runs of key waits or
// animation steps, stray keys.
replay::testing::KeyMix dunsetra_mix() {
  replay::testing::KeyMix m;
  m.picks = {{55, m.Item}, {65, m.One}, {75, m.Run}};
  m.items = 9, m.one = "1", m.run_min = 1, m.run_spread = 12;
  return m;
}

TEST(DunsetraRandomWalk, NeverFailsForAnySeed) {
  int animated = 0;  // walks that stepped the moving points
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(replay::testing::random_keys(static_cast<unsigned>(seed), 300, dunsetra_mix()), replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(applications::run_dunsetra, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    bool stepped = false;
    ASSERT_EQ(platform::testing::first_unfinite(P), "") << "seed " << seed;
    for (const std::string& l : P.log()) stepped = stepped || l.starts_with("fill x1=550 y1=10 ");
    animated += stepped;
  }
  // The walks reach the deepest figure, not only the menus.
  EXPECT_GT(animated, 10);
}

}  // namespace
