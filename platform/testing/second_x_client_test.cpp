// The tests' second X client on a window that is gone, as another test's window may go at any
// moment on a shared display: each call answers that nothing is there, and none ends the
// process, as Xlib's default error handler would (a message and status 1).
#include "platform/testing/second_x_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/testing/window_testing.h"

namespace {

// Destroys a window of its own, then asks the client about it; says on stderr each call that
// took it for one still there, and ends at once instead of tearing the window down (SDL's
// requests about a window gone under it would fail).
[[noreturn]] void ask_about_a_window_that_is_gone() {
  auto w = platform::testing::open_window("Pelimar", 683, 360);
  const platform::testing::XWindow x = w ? platform::testing::x_window(*w) : 0;
  platform::testing::SecondXClient client;
  if (x == 0 || !client.destroy(x)) {
    std::fputs("no window to destroy\n", stderr);
    std::_Exit(1);
  }
  const struct {
    const char* what;
    bool answered_nothing;
  } calls[] = {
      {"destroy", !client.destroy(x)},
      {"press_key", !client.press_key(x, "1")},
      {"ask_to_close", !client.ask_to_close(x)},
      {"centre_pixel", client.centre_pixel(x) == 0},
      {"window_of", client.window_of(getpid()) == 0},
  };
  for (const auto& c : calls)
    if (!c.answered_nothing) std::fprintf(stderr, "%s found the window that is gone\n", c.what);
  std::_Exit(0);
}

TEST(SecondXClient, AWindowThatIsGoneAnswersNothingAndEndsNothing) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ask_about_a_window_that_is_gone(), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
