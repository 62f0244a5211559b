// The three programs on the real window back-end: keys go through SDL's event queue (needs a display;
// the test command starts a virtual one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "applications/program.h"
#include "platform/window.h"
#include "tools/programs.h"
#include "volume1/program.h"
#include "volume2/program.h"

namespace {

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

TEST(ProgramWindow, MenuExitItemEndsTheProgram) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  struct Case {
    const char* name;
    const char* title;
    std::vector<std::string> keys;  // the menu drawn anew, then its exit item
  } cases[] = {
      {"pelimar", "Pelimar", {"9", "\r", "8", "\r"}},
      {"halvoric", "Halvoric", {"5", "\r", "6", "\r"}},
      {"dunsetra", "Dunsetra", {"7", "\r", "8", "\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const programs::Program program = programs::find(c.name);
    ASSERT_TRUE(program);
    auto w = platform::open_window(c.title, 683, 360);
    ASSERT_NE(w, nullptr);
    for (const std::string& k : c.keys) platform::push_test_key(k);
    Counted run(*w);
    bool stopped = false;
    try {
      program(run);
    } catch (const platform::Stop&) {
      stopped = true;
    }
    EXPECT_FALSE(stopped) << "the run was stopped instead of returning (error " << run.error_number << " at line "
                          << run.error_line << ")";
    EXPECT_EQ(run.keys, c.keys);
    EXPECT_EQ(run.menus, 2);
  }
}

TEST(PelimarWindow, ClosingTheWindowDuringAPageEndsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"1", "\r"}) platform::push_test_key(k);
  platform::push_test_quit();
  EXPECT_THROW(volume1::run_pelimar(*w), platform::Stop);
}

TEST(HalvoricWindow, ClosingTheWindowDuringAPageEndsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto w = platform::open_window("Halvoric", 683, 360);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"2", "\r"}) platform::push_test_key(k);
  platform::push_test_quit();
  EXPECT_THROW(volume2::run_halvoric(*w), platform::Stop);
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
