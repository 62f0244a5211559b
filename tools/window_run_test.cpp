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

  void clear() override {
    if (pass()) w_.clear();
  }
  void line(float x1, float y1, float x2, float y2, int c, platform::LineStyle s) override {
    if (pass()) w_.line(x1, y1, x2, y2, c, s);
  }
  void box(float x1, float y1, float x2, float y2, int c, platform::LineStyle s) override {
    if (pass()) w_.box(x1, y1, x2, y2, c, s);
  }
  void fill(float x1, float y1, float x2, float y2, int border, int fill) override {
    if (!pass()) return;
    if (x1 == 22 && y1 == 10 && x2 == 1342 && y2 == 610 && border == 15 && fill == 10) ++menus;
    w_.fill(x1, y1, x2, y2, border, fill);
  }
  void disc(float x, float y, float r, int c) override {
    if (pass()) w_.disc(x, y, r, c);
  }
  void poly(std::span<const platform::Point> pts, int c) override {
    if (pass()) w_.poly(pts, c);
  }
  void polygon(std::span<const platform::Point> pts, int c, int f) override {
    if (pass()) w_.polygon(pts, c, f);
  }
  void text(float x, float y, float h, float v, int c, std::string_view s) override {
    if (pass()) w_.text(x, y, h, v, c, s);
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
  // Hands the pen and font on; true when the call is to be drawn (not while measuring).
  bool pass() {
    w_.set_pen_width(pen_width());
    w_.set_face(face());
    w_.set_font_size(font_size());
    w_.set_bold(bold());
    w_.set_italic(italic());
    return !measuring();
  }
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
