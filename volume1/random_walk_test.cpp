// Long random walks through the whole program: menus, units, pages and drills chosen and
// answered at random, stray keys included. Nothing may end on the error screen or send a
// coordinate that is not a finite number to the surface.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/log_query.h"
#include "tools/test_program_run.h"
#include "volume1/program.h"

namespace {

TEST(RandomWalk, NeverFailsForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(replay::testing::random_keys(static_cast<unsigned>(seed), 200, replay::testing::menu_mix(8, 9)),
                         replay::clock_for_seed(seed));
    replay::Outcome o = replay::run(volume1::run_pelimar, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    ASSERT_EQ(platform::testing::first_unfinite(P), "") << "seed " << seed;
  }
}

// Walks that start in unit 5 or unit 6 (alternately by seed), so that every seed goes
// through the formula unit's thirteen items or the exercise unit, and on to the rest.
TEST(RandomWalk, UnitsFiveAndSixNeverFailForAnySeed) {
  for (int seed = 0; seed <= 141; ++seed) {
    const std::string start = seed % 2 == 0 ? "5\r" : "6\r";
    platform::Headless P(start + replay::testing::random_keys(static_cast<unsigned>(seed) + 1000, 300, replay::testing::menu_mix(8, 9, true)),
                         replay::clock_for_seed(seed));
    replay::Outcome o = replay::run(volume1::run_pelimar, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    ASSERT_EQ(platform::testing::first_unfinite(P), "") << "seed " << seed;
  }
}

}  // namespace
