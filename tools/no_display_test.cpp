// Each program started where no display can be had: one line saying what was tried and that
// a graphical desktop is needed, and exit code 2, instead of running unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "tools/built_programs.h"
#include "tools/child_run.h"

namespace {

using replay::testing::EnvChanges;

TEST(NoDisplay, EachProgramSaysItNeedsADesktopAndExitsWithCode2) {
  // An empty runtime folder: no Wayland compositor in it.
  const platform::testing::TempFolder runtime("no-display");
  const std::string display = replay::testing::display_without_server();
  struct Case {
    const char* what;
    EnvChanges env;
    std::string tried;  // how the line names the X11 attempt
  } cases[] = {
      {"no display set", {{"DISPLAY", std::nullopt}}, "x11 (DISPLAY not set)"},
      {"a display with no server", {{"DISPLAY", display}}, "x11 (DISPLAY=" + display + ")"},
  };
  const std::vector<std::string> programs = replay::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  for (Case& c : cases) {
    c.env["WAYLAND_DISPLAY"] = std::nullopt;
    c.env["SDL_VIDEODRIVER"] = std::nullopt;
    c.env["XDG_RUNTIME_DIR"] = runtime.path().string();
    for (const std::string& program : programs) {
      SCOPED_TRACE(std::string(c.what) + ": " + program);
      const replay::testing::ChildRun r = replay::testing::run_child(program, c.env);
      ASSERT_FALSE(r.hung) << "still running after 60 s; its output:\n" << r.output;
      EXPECT_EQ(r.code, 2) << r.output;
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
      EXPECT_TRUE(r.output.ends_with("\n")) << r.output;
      EXPECT_NE(r.output.find("needs a graphical desktop"), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("tried: " + c.tried + ", wayland (WAYLAND_DISPLAY not set)"), std::string::npos)
          << r.output;
    }
  }
}

}  // namespace
