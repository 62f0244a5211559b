// Long random walks through each whole program, one for every seed from 0 to kLastSeed: menus,
// units, pages and drills chosen and answered at random, stray keys included. Nothing may end
// on the error screen or send the surface a number that is not finite.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "tools/testing/program_cases.h"
#include "tools/programs/programs.h"
#include "tools/replay/replay.h"

namespace {

using tools::testing::Walk;

struct ProgramWalk {
  const char* program;
  Walk walk;
};

std::vector<ProgramWalk> program_walks() {
  std::vector<ProgramWalk> out;
  for (const auto& c : tools::testing::program_cases())
    for (const Walk& w : c.walks) out.push_back({c.name, w});
  return out;
}

// A walk as the tests name it: "pelimar/FromUnitFiveOrSix" (CTest's test names end in it).
void PrintTo(const ProgramWalk& w, std::ostream* out) { *out << w.program << "/" << w.walk.name; }

class RandomWalk : public ::testing::TestWithParam<ProgramWalk> {};

TEST_P(RandomWalk, NeverFailsForAnySeed) {
  const programs::Program program = programs::find(GetParam().program);
  ASSERT_TRUE(program);
  const Walk& walk = GetParam().walk;
  int reaching = 0;
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P(walk.keys(static_cast<unsigned>(seed)), replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(program, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    ASSERT_EQ(platform::testing::first_unfinite(P), "") << "seed " << seed;
    bool reached = false;
    for (std::size_t i = 0; walk.reached && !reached && i < P.log().size(); ++i)
      reached = platform::testing::parse_entry(P.log()[i]).matches(walk.reached);
    reaching += reached;
  }
  if (walk.reached) {
    EXPECT_GT(reaching, walk.min_reaching) << "walks that drew \"" << walk.reached << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomWalk, ::testing::ValuesIn(program_walks()));

}  // namespace
