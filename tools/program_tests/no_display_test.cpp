// Each program started where no display can be had, or with a value there that would break a
// line: one line, starting with the program's name as every line it prints does, saying what
// was tried (each value quoted) and exit code 2, instead of running unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "tools/testing/built_programs.h"
#include "platform/testing/child_run.h"

namespace {

using platform::testing::EnvChanges;

TEST(NoDisplay, EachProgramSaysInOneLineWhatItTriedAndExitsWithCode2) {
  const platform::testing::TempFolder runtime("no-display");  // empty: no Wayland compositor in it
  const std::string display = platform::testing::display_without_server();
  const std::string desktop = "no graphical desktop could be opened; tried: ";
  const std::string odd = "\n\x1b[31m";  // a line break and an escape sequence
  struct Case {
    const char* what;
    EnvChanges env;
    std::string says;  // in its line
  } cases[] = {
      {"no display set", {{"DISPLAY", std::nullopt}}, desktop + "x11 (DISPLAY not set), wayland (WAYLAND_DISPLAY not set)"},
      {"a display with no server",
       {{"DISPLAY", display}},
       desktop + "x11 (DISPLAY='" + display + "'), wayland (WAYLAND_DISPLAY not set)"},
      {"a display with a line break and an escape in it",
       {{"DISPLAY", ":5" + odd}},
       desktop + "x11 (DISPLAY=':5\\x0A\\x1B[31m'), wayland (WAYLAND_DISPLAY not set)"},
      {"a Wayland display with them",
       {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "w" + odd}},
       desktop + "x11 (DISPLAY not set), wayland (WAYLAND_DISPLAY='w\\x0A\\x1B[31m'"},
      {"a driver named with them",
       {{"SDL_VIDEODRIVER", "x" + odd}},
       "cannot open a window with SDL_VIDEODRIVER='x\\x0A\\x1B[31m': "},
  };
  const std::vector<std::string> programs = tools::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  for (Case& c : cases) {
    c.env.try_emplace("WAYLAND_DISPLAY", std::nullopt);
    c.env.try_emplace("SDL_VIDEODRIVER", std::nullopt);
    c.env["XDG_RUNTIME_DIR"] = runtime.path().string();
    for (const std::string& program : programs) {
      SCOPED_TRACE(std::string(c.what) + ": " + program);
      const platform::testing::ChildRun r = platform::testing::run_child(program, c.env);
      ASSERT_FALSE(r.hung) << "still running after 60 s; its output:\n" << r.output;
      EXPECT_EQ(r.code, 2) << r.output;
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
      EXPECT_TRUE(r.output.ends_with("\n")) << r.output;
      EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
      EXPECT_TRUE(r.output.starts_with(std::filesystem::path(program).filename().string() + ": " + c.says))
          << r.output;
    }
  }
}

}  // namespace
