// Every program on the real window back-end, one row per program of the program list
// (tools/program_cases.h): keys go through SDL's event queue (needs a display; the test
// command starts a virtual one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/window_testing.h"
#include "tools/program_cases.h"
#include "tools/programs.h"

namespace {

using replay::testing::ProgramCase;

// A window as a program sees it, counting on the way what the test asks about: the main
// menu's frame drawn, the keys read, an error screen reached (which ends the run here
// instead of waiting for the window to close).
class Counted final : public platform::Surface {
 public:
  explicit Counted(platform::Surface& window) : w_(window) {}

  int menus = 0;
  std::vector<std::string> keys;
  int error_number = 0, error_line = 0;

  void draw(const platform::DrawCall& c) override {
    if (c.op == platform::DrawCall::Op::Fill && c.x1 == 22 && c.y1 == 10 && c.x2 == 1342 && c.y2 == 610 &&
        c.colour == 15 && c.fill == 10)
      ++menus;
    w_.draw(c);
  }
  std::string poll_key() override {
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
  platform::Surface& w_;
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
  auto w = platform::open_window(program.title, 683, 360);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string>& keys = GetParam().window_menu_keys;
  for (const std::string& k : keys) platform::push_test_key(k);
  Counted run(*w);
  bool stopped = false;
  try {
    program.run(run);
  } catch (const platform::Stop&) {
    stopped = true;
  }
  EXPECT_FALSE(stopped) << "the run was stopped instead of returning (error " << run.error_number << " at line "
                        << run.error_line << ")";
  EXPECT_EQ(run.keys, keys);
  EXPECT_EQ(run.menus, 2);
}

TEST_P(ProgramWindow, ClosingTheWindowDuringAPageEndsCleanly) {
  const programs::Entry& program = entry(GetParam());
  auto w = platform::open_window(program.title, 683, 360);
  ASSERT_NE(w, nullptr);
  for (const std::string& k : GetParam().window_page_keys) platform::push_test_key(k);
  platform::push_test_quit();
  EXPECT_THROW(program.run(*w), platform::Stop);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindow, ::testing::ValuesIn(replay::testing::program_cases()));

}  // namespace
