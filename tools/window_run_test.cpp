// Pelimar and Dunsetra on the real window back-end: keys go through SDL's event queue (needs a display;
// the test command starts a virtual one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "applications/program.h"
#include "platform/window.h"
#include "volume1/program.h"

namespace {

TEST(PelimarWindow, MenuExitItemEndsTheProgram) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"9", "\r", "8", "\r"}) platform::push_test_key(k);  // redraw, then exit
  volume1::run_pelimar(*w);  // returns: the exit item was chosen
  SUCCEED();
}

TEST(PelimarWindow, ClosingTheWindowDuringAPageEndsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"1", "\r"}) platform::push_test_key(k);
  platform::push_test_quit();
  EXPECT_THROW(volume1::run_pelimar(*w), platform::Stop);
}

TEST(DunsetraWindow, MenuExitItemEndsTheProgram) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Dunsetra", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"7", "\r", "8", "\r"}) platform::push_test_key(k);  // redraw, then exit
  applications::run_dunsetra(*w);
  SUCCEED();
}

TEST(DunsetraWindow, ClosingTheWindowDuringTheAnimationEndsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Dunsetra", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"4", "\r", "1", "\r", "k"}) platform::push_test_key(k);
  platform::push_test_quit();
  EXPECT_THROW(applications::run_dunsetra(*w), platform::Stop);
}

}  // namespace
