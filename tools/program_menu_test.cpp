// Every program's main menu and sub-menus, headless, one row per program of the program
// list (tools/program_cases.h): which typed number leads where, what is wiped on the way,
// and that closing the window during a wait ends the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "tools/program_cases.h"
#include "tools/programs.h"

namespace {

using replay::testing::MenuRun;
using replay::testing::ProgramCase;

const char* const kPromptErased = "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3";

class ProgramMenu : public ::testing::TestWithParam<ProgramCase> {
 protected:
  MenuRun run(const std::string& keys) {
    const programs::Program program = programs::find(GetParam().name);
    EXPECT_TRUE(program) << GetParam().name;
    return replay::testing::run_menus(program, keys);
  }
  // `keys`, then the main menu's exit item.
  MenuRun run_to_exit(const std::string& keys) { return run(keys + GetParam().exit + "\r"); }
};

TEST(ProgramCases, OneRowForEveryProgram) {
  std::vector<std::string> listed, rows;
  for (const programs::Entry& e : programs::all()) listed.push_back(e.name);
  for (const ProgramCase& c : replay::testing::program_cases()) rows.push_back(c.name);
  EXPECT_EQ(rows, listed) << "tools/program_cases.h needs one row for each program of the list, in its order";
}

TEST_P(ProgramMenu, ExitItemEndsTheRunAfterErasingThePrompt) {
  std::vector<std::string> typings = GetParam().exit_typings;
  typings.push_back(GetParam().exit);
  for (const std::string& typed : typings) {
    SCOPED_TRACE(typed);
    const MenuRun r = run(typed + "\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 1);
    EXPECT_EQ(r.wipes, 1);
    EXPECT_EQ(r.last, kPromptErased);
  }
}

// A choice followed by its unit's last item ends the run only when that unit was entered.
TEST_P(ProgramMenu, MenuChoiceStartsTheUnitOfItsValue) {
  for (const auto& u : GetParam().units) {
    SCOPED_TRACE(u.choice);
    const MenuRun r = run_to_exit(u.choice + "\r" + u.exit + "\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);  // menu, the wipe before the unit, menu again
  }
}

TEST_P(ProgramMenu, ChoiceOutsideTheItemsDrawsTheMenuAgainWithoutWipingForAUnit) {
  for (const std::string& choice : GetParam().outside) {
    SCOPED_TRACE(choice);
    const MenuRun r = run_to_exit(choice + "\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    // "1/0" is refused by the field itself: the exit item typed after it still ends the run.
    EXPECT_EQ(r.menus, choice == "1/0" ? 1 : 2);
    EXPECT_EQ(r.wipes, r.menus);
  }
}

TEST_P(ProgramMenu, ZeroDenominatorIsRefusedAndTheEntryGoesOn) {
  const MenuRun r = run_to_exit("1/0\r\b");
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 1);
}

TEST_P(ProgramMenu, BlankItemWipesAndOnlyShowsTheMenuAgain) {
  for (const std::string& choice : GetParam().blank) {
    SCOPED_TRACE(choice);
    const MenuRun r = run_to_exit(choice + "\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);
    EXPECT_EQ(r.band_wipes, 0);
  }
}

TEST_P(ProgramMenu, WrongNumbersInASubMenuAskAgain) {
  const MenuRun r = run_to_exit(GetParam().sub_menu_retries);
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 2);
  EXPECT_EQ(r.band_wipes, GetParam().sub_menu_reads);
}

TEST_P(ProgramMenu, ManyVisitsOfAUnitRunInOneLoop) {
  const auto& u = GetParam().units.front();
  std::string keys;
  for (int i = 0; i < 200; ++i) keys += u.choice + "\r" + u.exit + "\r";
  const MenuRun r = run_to_exit(keys);
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 201);
}

TEST_P(ProgramMenu, ClosingTheWindowDuringAWaitPassesThrough) {
  const programs::Program program = programs::find(GetParam().name);
  ASSERT_TRUE(program);
  // The keys run out at the menu, in a sub-menu and in the middle of an entry.
  for (const char* keys : {"", "1\r", "1\r12"}) {
    SCOPED_TRACE(keys);
    platform::Headless P{keys};
    EXPECT_THROW(program(P), platform::Stop);
    EXPECT_FALSE(P.halted());
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramMenu, ::testing::ValuesIn(replay::testing::program_cases()));

}  // namespace
