// Each program's command line, read before fonts or a display are looked for: --help prints
// the usage and exits 0 without a display (1 with one line when it cannot write it, into a
// pipe nobody reads too); any other argument is one line naming it, exit 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/testing/built_programs.h"
#include "platform/testing/child_run.h"
#include "tools/programs/programs.h"

namespace {

using platform::testing::ChildRun;
using platform::testing::EnvChanges;

struct Built {
  std::string path, name, title;
};

// Every built program with its name and title from the program table.
std::vector<Built> built_programs() {
  std::vector<Built> out;
  for (const std::string& p : tools::testing::built_programs()) {
    const std::string name = std::filesystem::path(p).filename().string();
    for (const programs::Entry& e : programs::all())
      if (name == e.name) out.push_back({p, e.name, e.title});
  }
  return out;
}

// A display the program would fail to reach, and no other: trying it would print the
// no-display line instead.
EnvChanges no_display() {
  return platform::testing::x_display_env(platform::testing::display_without_server());
}

TEST(ProgramCommandLine, HelpPrintsWhatTheProgramIsAndHowToLeaveItWithoutADisplay) {
  const std::vector<Built> built = built_programs();
  ASSERT_EQ(built.size(), programs::all().size());
  for (const Built& b : built) {
    SCOPED_TRACE(b.path);
    const ChildRun r = platform::testing::run_child({b.path, "--help"}, no_display());
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("usage: " + b.name + "\n" + b.title + ": a lesson on quadratic equations"))
        << r.out;
    for (const char* part : {"no arguments", "main menu's last item", "close the window"})
      EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
  }
}

// Where the usage cannot go, a pipe whose reader has gone too: one line and exit 1, never an
// end by SIGPIPE.
TEST(ProgramCommandLine, HelpThatCannotBeWrittenIsOneLineAndExit1) {
  enum class Out { ReaderGone, Full, Closed };
  struct Case {
    const char* what;
    Out out;
    const char* reason;  // in the line
  } cases[] = {
      {"a pipe whose reader has gone", Out::ReaderGone, "Broken pipe"},
      {"a full device", Out::Full, "No space left on device"},
      {"stdout closed", Out::Closed, "Bad file descriptor"},
  };
  for (const Built& b : built_programs()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(b.name + ": " + c.what);
      int out = platform::testing::kClosedStdout;
      if (c.out == Out::ReaderGone) out = platform::testing::pipe_without_reader();
      if (c.out == Out::Full) out = open("/dev/full", O_WRONLY | O_CLOEXEC);
      ASSERT_TRUE(c.out == Out::Closed || out >= 0);
      const ChildRun r = platform::testing::finish_child(platform::testing::start_child({b.path, "--help"}, {}, out));
      if (out >= 0) close(out);
      ASSERT_FALSE(r.hung) << r.output;
      EXPECT_EQ(r.code, 1) << r.output;
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.err, b.name + ": cannot write the usage: " + c.reason + "\n");
    }
  }
}

TEST(ProgramCommandLine, AnyOtherArgumentIsOneLineNamingItAndExit2) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string named;  // how the line names the argument
  } cases[] = {
      {"an option it does not have", {"--bogus"}, "'--bogus'"},
      {"a word after --help", {"--help", "x"}, "'x'"},
      {"bytes that are no UTF-8, and a line break", {"\xff\xfe\nz"}, "'\\xFF\\xFE\\x0Az'"},
      {"120 KB", {std::string(120 * 1024, 'a')}, "'" + std::string(64, 'a') + "'... (122880 bytes)"},
  };
  for (const Built& b : built_programs()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(b.name + ": " + c.what);
      std::vector<std::string> command = {b.path};
      command.insert(command.end(), c.args.begin(), c.args.end());
      const ChildRun r = platform::testing::run_child(command, no_display());
      ASSERT_FALSE(r.hung) << r.output;
      EXPECT_EQ(r.code, 2) << r.output;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, b.name + ": unexpected argument " + c.named + ": it takes none (" + b.name +
                           " --help says more)\n");
    }
  }
}

}  // namespace
