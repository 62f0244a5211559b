// Every program on the real window back-end, one row per program of the program list
// (tools/program_cases.h): keys go through SDL's event queue (needs a display; the test
// command starts a virtual one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window.h"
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
