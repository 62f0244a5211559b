#include "volume2/program.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "tools/test_program_run.h"

namespace {

using Outcome = replay::testing::MenuRun;

Outcome run(const std::string& keys) { return replay::testing::run_menus(volume2::run_halvoric, keys); }

TEST(Halvoric, ExitItemEndsTheRunWithoutWiping) {
  for (const char* keys : {"6\r", "18/3\r", "6\b6\r"}) {
    SCOPED_TRACE(keys);
    Outcome r = run(keys);
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 1);
    EXPECT_EQ(r.wipes, 1);
    EXPECT_EQ(r.last, "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3");
  }
}

// Each unit's sub-menu ends on its own last item (1: 10, 2: 6, 3: 3, 4: 4), so a choice
// followed by that number and the menu's 6 ends the run only in the intended unit.
TEST(Halvoric, MenuChoiceStartsTheUnitOfItsValue) {
  struct Case {
    const char* choice;
    const char* unit_exit;
  };
  for (Case c : {Case{"1", "10"}, Case{"2", "6"}, Case{"3", "3"}, Case{"4", "4"}, Case{"8/4", "6"},
                 Case{"2.5", "6"}, Case{"9/2", "4"}, Case{"1.9", "10"}}) {
    SCOPED_TRACE(c.choice);
    Outcome r = run(std::string(c.choice) + "\r" + c.unit_exit + "\r6\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);  // menu, the wipe before the unit, menu again
  }
}

TEST(Halvoric, ChoiceOutsideTheItemsDrawsTheMenuAgainWithoutWipingForAUnit) {
  for (const char* choice : {"", "0", "-1", "6.5", "7", "0.5", "1/0"}) {
    SCOPED_TRACE(choice);
    Outcome r = run(std::string(choice) + "\r6\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    // "1/0" is refused by the field itself: the 6 typed after it still ends the run.
    EXPECT_EQ(r.menus, std::string(choice) == "1/0" ? 1 : 2);
    EXPECT_EQ(r.wipes, r.menus);
  }
}

// Item 5 and the numbers whose whole part is 5 (5.5, 11/2) wipe and draw the menu again:
// none of them falls through into a unit.
TEST(Halvoric, ItemFiveOnlyShowsTheMenuAgain) {
  for (const char* choice : {"5", "5.5", "11/2"}) {
    SCOPED_TRACE(choice);
    Outcome r = run(std::string(choice) + "\r6\r");
    EXPECT_EQ(r.state, replay::State::Exit);
    EXPECT_EQ(r.menus, 2);
    EXPECT_EQ(r.wipes, 3);
    EXPECT_EQ(r.band_wipes, 0);
  }
}

TEST(Halvoric, ClosingTheWindowDuringAWaitPassesThrough) {
  for (const char* keys : {"", "1\r", "1\r12"}) {
    SCOPED_TRACE(keys);
    platform::Headless P{keys};
    EXPECT_THROW(volume2::run_halvoric(P), platform::Stop);
    EXPECT_FALSE(P.halted());
  }
}

}  // namespace
