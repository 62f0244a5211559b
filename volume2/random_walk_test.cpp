// Long random walks through the whole program: menus, units, pages and drills chosen and
// answered at random, stray keys included. Nothing may end on the error screen or send a
// coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/log_query.h"
#include "tools/test_program_run.h"
#include "volume2/program.h"

namespace {

TEST(HalvoricRandomWalk, NeverFailsForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(replay::testing::random_keys(static_cast<unsigned>(seed), 200, replay::testing::menu_mix(6, 7)),
                         replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(volume2::run_halvoric, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    ASSERT_EQ(platform::testing::first_unfinite(P), "") << "seed " << seed;
  }
}

}  // namespace
