// Every program's main menu and sub-menus, headless, one row per program of the program
// list (tools/testing/program_cases.h): which typed number leads where, what is wiped on the way,
// and that closing the window during a wait ends the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/testing/test_pages.h"
#include "tools/testing/program_cases.h"
#include "tools/programs/programs.h"

namespace {

using tools::testing::MenuRun;
using tools::testing::ProgramCase;
using tools::testing::UnitVisit;

const char* const kPromptErased = "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3";

class ProgramMenu : public ::testing::TestWithParam<ProgramCase> {
 protected:
  MenuRun run(const std::string& keys) {
    const programs::Program program = programs::find(GetParam().name);
    EXPECT_TRUE(program) << GetParam().name;
    return tools::testing::run_menus(program, keys);
  }
  // `keys`, then the main menu's exit item.
  MenuRun run_to_exit(const std::string& keys) { return run(keys + GetParam().exit + "\r"); }
  // Unit n's sub-menu.
  const shell::SubMenu& sub_menu(int n) const { return GetParam().sub_menus.at(static_cast<std::size_t>(n - 1)); }
  // Number n and Enter.
  static std::string typed(int n) { return std::to_string(n) + "\r"; }
};

TEST(ProgramCases, OneRowForEveryProgram) {
  std::vector<std::string> listed, rows;
  for (const programs::Entry& e : programs::all()) listed.push_back(e.name);
  for (const ProgramCase& c : tools::testing::program_cases()) rows.push_back(c.name);
  EXPECT_EQ(rows, listed) << "tools/testing/program_cases.h needs one row for each program of the list, in its order";
}

// The menu's heading names the program by the title its window has (tools/programs/programs.h).
TEST_P(ProgramMenu, HeadingNamesTheProgramByItsWindowTitle) {
  const auto all = programs::all();
  const auto entry =
      std::ranges::find_if(all, [](const programs::Entry& e) { return std::string_view(e.name) == GetParam().name; });
  ASSERT_NE(entry, all.end());
  platform::Headless P{GetParam().exit + "\r"};
  replay::run(entry->run, P);
  std::string text;
  for (const shell::testing::Glyph& g : shell::testing::page_glyphs(P)) text += g.s;
  EXPECT_TRUE(text.starts_with(std::string("＜") + entry->title + "　メニュー＞")) << text;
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

// A choice followed by its unit's exit item ends the run only when that unit was entered
// (where the units' exits differ).
TEST_P(ProgramMenu, MenuChoiceStartsTheUnitOfItsValue) {
  std::vector<UnitVisit> visits = GetParam().unit_typings;
  for (int n = 1; n <= static_cast<int>(GetParam().sub_menus.size()); ++n) visits.push_back({std::to_string(n), n});
  for (const UnitVisit& u : visits) {
    SCOPED_TRACE(u.choice);
    const MenuRun r = run_to_exit(u.choice + "\r" + typed(sub_menu(u.unit).exit()));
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

// 0, the number above the exit and an empty entry ask again; the exit leaves: four reads.
TEST_P(ProgramMenu, WrongNumbersInASubMenuAskAgain) {
  const int unit = GetParam().retry_unit, exit = sub_menu(unit).exit();
  const MenuRun r = run_to_exit(typed(unit) + "0\r" + typed(exit + 1) + "\r" + typed(exit));
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 2);
  EXPECT_EQ(r.band_wipes, 4);
}

TEST_P(ProgramMenu, ManyVisitsOfAUnitRunInOneLoop) {
  std::string keys;
  for (int i = 0; i < 200; ++i) keys += "1\r" + typed(sub_menu(1).exit());
  const MenuRun r = run_to_exit(keys);
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 201);
}

// "①" to "⑳" (U+2460 to U+2473): item n as a sub-menu line numbers it.
std::string circled(int n) { return {'\xE2', '\x91', static_cast<char>(0xA0 + n - 1)}; }

// The item numbers a sub-menu line shows, in order.
std::vector<int> circled_numbers(std::string_view line) {
  std::vector<int> out;
  for (std::size_t at = line.find("\xE2\x91"); at != std::string_view::npos; at = line.find("\xE2\x91", at + 1)) {
    const int n = static_cast<unsigned char>(line[at + 2]) - 0xA0 + 1;
    if (n >= 1 && n <= 20) out.push_back(n);
  }
  return out;
}

// A unit's line and its pages are one constant: the line numbers one item per page, then
// the exit, "終了".
TEST_P(ProgramMenu, EverySubMenuLineNumbersItsPagesThenTheExit) {
  for (std::size_t i = 0; i < GetParam().sub_menus.size(); ++i) {
    const shell::SubMenu& m = GetParam().sub_menus[i];
    std::vector<int> expected(static_cast<std::size_t>(m.exit()));
    for (int n = 1; n <= m.exit(); ++n) expected[static_cast<std::size_t>(n - 1)] = n;
    const std::string unit = "unit " + std::to_string(i + 1) + "'s sub-menu, kUnit" + std::to_string(i + 1) + "Menu";
    EXPECT_EQ(circled_numbers(m.line), expected)
        << unit << ": its line \"" << m.line << "\" must number " << m.pages.size()
        << " pages (its page_list) from ① and then the exit";
    EXPECT_NE(m.line.find(circled(m.exit()) + "終了"), std::string_view::npos)
        << unit << ": its line \"" << m.line << "\" must end on the exit " << circled(m.exit()) << "終了";
  }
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

INSTANTIATE_TEST_SUITE_P(Programs, ProgramMenu, ::testing::ValuesIn(tools::testing::program_cases()));

}  // namespace
