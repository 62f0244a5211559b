#include "volume1/program.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "tools/test_program_run.h"

namespace {

using Outcome = replay::testing::MenuRun;

Outcome run(const std::string& keys) { return replay::testing::run_menus(volume1::run_pelimar, keys); }

TEST(Pelimar, ExitItemEndsTheRunAfterErasingThePrompt) {
  for (const char* keys : {"8\r", "16/2\r", "8\b8\r"}) {
    SCOPED_TRACE(keys);
    Outcome r = run(keys);
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 1);
    EXPECT_EQ(r.last, "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3");
  }
}

// Each unit's sub-menu ends on its own last item (1: 8, 2: 6, 3: 5, 4: 7, 5: 13, 6: 2), so a
// choice followed by that number and the menu's 8 ends the run only in the intended unit.
TEST(Pelimar, MenuChoiceStartsTheUnitOfItsValue) {
  struct Case {
    const char* choice;
    const char* unit_exit;
  };
  for (Case c : {Case{"1", "8"}, Case{"2", "6"}, Case{"3", "5"}, Case{"4", "7"}, Case{"5", "13"},
                 Case{"6", "2"}, Case{"4/2", "6"}, Case{"9/3", "5"}, Case{"2.5", "6"},
                 Case{"6.9", "2"}}) {
    SCOPED_TRACE(c.choice);
    Outcome r = run(std::string(c.choice) + "\r" + c.unit_exit + "\r8\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);  // menu, the wipe before the unit, menu again
  }
}

TEST(Pelimar, ChoiceOutsideTheItemsDrawsTheMenuAgainWithoutWipingForAUnit) {
  for (const char* choice : {"", "0", "-1", "8.5", "9", "0.5", "1/0"}) {
    SCOPED_TRACE(choice);
    Outcome r = run(std::string(choice) + "\r8\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    // "1/0" is refused by the field itself: the 8 typed after it still ends the run.
    EXPECT_EQ(r.menus, std::string(choice) == "1/0" ? 1 : 2);
    EXPECT_EQ(r.wipes, r.menus);
  }
}

TEST(Pelimar, ItemSevenWipesAndOnlyShowsTheMenuAgain) {
  for (const char* choice : {"7", "7.5", "14/2"}) {
    SCOPED_TRACE(choice);
    Outcome r = run(std::string(choice) + "\r8\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);
  }
}

TEST(Pelimar, WrongNumbersInASubMenuAskAgain) {
  // Unit 2 accepts 1 to 6: 0, 7 and an empty entry ask again; 6 leaves.
  Outcome r = run("2\r0\r7\r\r6\r8\r");
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 2);
  EXPECT_EQ(r.band_wipes, 4);
}

TEST(Pelimar, ClosingTheWindowDuringAWaitPassesThrough) {
  // The keys run out at the menu, in a sub-menu and in the middle of an entry.
  for (const char* keys : {"", "1\r", "1\r12"}) {
    SCOPED_TRACE(keys);
    platform::Headless P{keys};
    EXPECT_THROW(volume1::run_pelimar(P), platform::Stop);
    EXPECT_FALSE(P.halted());
  }
}

TEST(Pelimar, ManyVisitsOfUnitsRunInOneLoop) {
  std::string keys;
  for (int i = 0; i < 200; ++i) keys += "1\r8\r";
  Outcome r = run(keys + "8\r");
  EXPECT_EQ(r.state, replay::State::Exit);
  EXPECT_EQ(r.menus, 201);
}

}  // namespace
