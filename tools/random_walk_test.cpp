// Long random walks through each whole program, one for every seed from 0 to 141: menus,
// units, pages and drills chosen and answered at random, stray keys included. Nothing may end
// on the error screen or send the surface a number that is not finite, as a coordinate or
// written in a text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tools/program_cases.h"
#include "tools/programs.h"
#include "tools/replay.h"

namespace {

using replay::testing::Walk;

struct ProgramWalk {
  const char* program;
  Walk walk;
};

std::vector<ProgramWalk> program_walks() {
  std::vector<ProgramWalk> out;
  for (const auto& c : replay::testing::program_cases())
    for (const Walk& w : c.walks) out.push_back({c.name, w});
  return out;
}

// A walk as the tests name it: "pelimar/FromUnitFiveOrSix" (CTest's test names end in it).
void PrintTo(const ProgramWalk& w, std::ostream* out) { *out << w.program << "/" << w.walk.name; }

bool finite_numbers(const std::string& line) {
  return line.find("nan") == std::string::npos && line.find("inf") == std::string::npos;
}

class RandomWalk : public ::testing::TestWithParam<ProgramWalk> {};

TEST_P(RandomWalk, NeverFailsForAnySeed) {
  const programs::Program program = programs::find(GetParam().program);
  ASSERT_TRUE(program);
  const Walk& walk = GetParam().walk;
  int reaching = 0;
  for (int seed = 0; seed <= 141; ++seed) {
    platform::Headless P(walk.keys(static_cast<unsigned>(seed)), replay::clock_for_seed(seed));
    const replay::Outcome o = replay::run(program, P);
    ASSERT_NE(o.state, replay::State::Error) << "seed " << seed << ": " << replay::describe(o);
    bool reached = false;
    for (const std::string& l : P.log()) {
      ASSERT_TRUE(finite_numbers(l)) << "seed " << seed << ": " << l;
      reached = reached || (walk.reached && l.starts_with(walk.reached));
    }
    reaching += reached;
  }
  if (walk.reached) {
    EXPECT_GT(reaching, walk.min_reaching) << "walks that drew \"" << walk.reached << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomWalk, ::testing::ValuesIn(program_walks()));

}  // namespace
