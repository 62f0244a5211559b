// Runs the real window back-end; needs a display (the test command starts Xvfb for it).
#include "platform/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

std::string next_key(platform::Surface& w) {
  // Keys pushed into SDL's queue arrive within a few polls; never loop for ever.
  for (int i = 0; i < 50; ++i) {
    std::string k = w.poll_key();
    if (!k.empty()) return k;
  }
  return "<none>";
}

TEST(Window, DrawsReadsRealKeysAndEndsWhenClosed) {
  if (!have_display()) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  w->clear();
  w->fill(22, 10, 1342, 610, 15, 10);
  w->text(264, 30, 2, 3, 15, "＜Pelimar　メニュー＞");
  for (const char* k : {"1", "\r", "\b", "\f", "-"}) {
    platform::push_test_key(k);
    EXPECT_EQ(next_key(*w), k);
  }
  // With nothing pending a poll answers "" after waiting, not at once and not for long.
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(w->poll_key(), "");
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_LT(ms, 500);
  platform::push_test_quit();
  EXPECT_THROW(
      for (int i = 0; i < 50; ++i) w->poll_key(), platform::Stop);
}

TEST(Window, ProgramEndsCleanlyWhenTheWindowIsClosedDuringAWait) {
  if (!have_display()) GTEST_SKIP() << "no display";
  bool reached = false;
  int code = platform::run_window("Pelimar", [&](platform::Surface& s) {
    s.text(10, 10, 1, 1, 0, "何かキーを押して下さい。");
    platform::push_test_quit();
    for (;;) s.poll_key();  // a key wait that only closing can end
    reached = true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(reached);
}

}  // namespace
