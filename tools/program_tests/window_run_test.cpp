// Every program on the real window back-end, one row per program of the program list
// (tools/testing/program_cases.h): keys and the close come as a user's do, through the X server from a
// second client (needs a display; the test command starts a virtual one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/hang_guard.h"
#include "platform/testing/window_testing.h"
#include "platform/testing/second_x_client.h"
#include "tools/testing/program_cases.h"
#include "tools/programs/programs.h"

namespace {

using tools::testing::ProgramCase;

// A window as a program sees it, with a user at it who types ahead by one key: before each of
// the program's polls, once it has read every key pressed so far, the user presses the next
// one in the window, and after the last, closes the window if asked to. On the way it counts
// what the test asks about: the main menu's frame drawn, the keys read, an error screen
// reached (which ends the run here instead of waiting for the window to close).
class AtTheWindow final : public platform::Surface {
 public:
  AtTheWindow(platform::Surface& window, std::vector<std::string> to_press, bool then_close)
      : w_(window), x_window_(platform::testing::x_window(window)), to_press_(std::move(to_press)), then_close_(then_close) {}

  int menus = 0;
  std::vector<std::string> keys;
  int error_number = 0, error_line = 0;
  bool user_failed = false;  // a key or the close did not reach the window

  void draw(const platform::DrawCall& c) override {
    if (c.op == platform::DrawCall::Op::Fill && c.x1 == 22 && c.y1 == 10 && c.x2 == 1342 && c.y2 == 610 &&
        c.colour == 15 && c.fill == 10)
      ++menus;
    w_.draw(c);
  }
  std::string poll_key() override {
    user_acts();
    std::string k = w_.poll_key();
    if (!k.empty()) keys.push_back(k);
    return k;
  }
  std::string clock() override { return w_.clock(); }
  void halt(int number, int line) override {
    error_number = number;
    error_line = line;
    throw platform::Stop{platform::Stop::Why::ScriptEnded};
  }

 private:
  void user_acts() {
    if (keys.size() < pressed_) return;  // the last key pressed is on its way
    if (pressed_ < to_press_.size()) {
      user_failed |= !user_.press_key(x_window_, to_press_[pressed_++]);
    } else if (then_close_ && !closed_) {
      closed_ = true;
      user_failed |= !user_.ask_to_close(x_window_);
    }
  }

  platform::Surface& w_;
  platform::testing::SecondXClient user_;
  const platform::testing::XWindow x_window_;
  const std::vector<std::string> to_press_;
  const bool then_close_;
  std::size_t pressed_ = 0;
  bool closed_ = false;
};

// The program of a row and its window's title.
const programs::Entry& entry(const ProgramCase& c) {
  for (const programs::Entry& e : programs::all())
    if (std::string(e.name) == c.name) return e;
  throw std::invalid_argument(std::string("no program named ") + c.name);
}

class ProgramWindow : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }
};

TEST_P(ProgramWindow, MenuExitItemEndsTheProgram) {
  const programs::Entry& program = entry(GetParam());
  auto w = platform::testing::open_window(program.title, 683, 360);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string>& keys = GetParam().window_menu_keys;
  AtTheWindow run(*w, keys, false);
  bool stopped = false;
  {
    platform::testing::HangGuard guard("the program never ended at its menu's exit item");
    try {
      program.run(run);
    } catch (const platform::Stop&) {
      stopped = true;
    }
  }
  EXPECT_FALSE(stopped) << "the run was stopped instead of returning (error " << run.error_number << " at line "
                        << run.error_line << ")";
  EXPECT_FALSE(run.user_failed);
  EXPECT_EQ(run.keys, keys);
  EXPECT_EQ(run.menus, 2);
}

TEST_P(ProgramWindow, ClosingTheWindowDuringAPageEndsCleanly) {
  const programs::Entry& program = entry(GetParam());
  auto w = platform::testing::open_window(program.title, 683, 360);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string>& keys = GetParam().window_page_keys;
  AtTheWindow run(*w, keys, true);
  platform::Stop::Why why = platform::Stop::Why::ScriptEnded;
  bool stopped = false;
  {
    platform::testing::HangGuard guard("closing the window never ended the program");
    try {
      program.run(run);
    } catch (const platform::Stop& s) {
      stopped = true;
      why = s.why;
    }
  }
  EXPECT_TRUE(stopped) << "the run returned before the window was closed";
  EXPECT_TRUE(why == platform::Stop::Why::WindowClosed)
      << "an error screen came instead (error " << run.error_number << " at line " << run.error_line << ")";
  EXPECT_FALSE(run.user_failed);
  EXPECT_EQ(run.keys, keys);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindow, ::testing::ValuesIn(tools::testing::program_cases()));

}  // namespace
