// Each program's command line, read before fonts or a display are looked for: --help prints
// the usage and exits 0 without a display (1 with one line when it cannot write it, or ends by
// SIGPIPE into a pipe nobody reads); any other argument is one line naming it, exit 2.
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

using replay::testing::ChildRun;
using replay::testing::EnvChanges;

struct Built {
  std::string path, name, title;
};

// Every built program with its name and title from the program table.
std::vector<Built> built_programs() {
  std::vector<Built> out;
  for (const std::string& p : replay::testing::built_programs()) {
    const std::string name = std::filesystem::path(p).filename().string();
    for (const programs::Entry& e : programs::all())
      if (name == e.name) out.push_back({p, e.name, e.title});
  }
  return out;
}

// A display the program would fail to reach, and no other: trying it would print the
// no-display line instead.
EnvChanges no_display() {
  return replay::testing::x_display_env(replay::testing::display_without_server());
}

TEST(ProgramCommandLine, HelpPrintsWhatTheProgramIsAndHowToLeaveItWithoutADisplay) {
  const std::vector<Built> built = built_programs();
  ASSERT_EQ(built.size(), programs::all().size());
  for (const Built& b : built) {
    SCOPED_TRACE(b.path);
    const ChildRun r = replay::testing::run_child({b.path, "--help"}, no_display());
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("usage: " + b.name + "\n" + b.title + ": a lesson on quadratic equations"))
        << r.out;
    for (const char* part : {"no arguments", "main menu's last item", "close the window"})
      EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
  }
}

// Starts `path --help` with its stdout on `out` (-1: closed) and SIGPIPE at its default, as a
// shell leaves it; its stderr is kept (the Child's stdout reads nothing).
replay::testing::Child start_help(const std::string& path, int out) {
  return platform::testing::start_in_child([&] {
    signal(SIGPIPE, SIG_DFL);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
    } else {
      close(STDOUT_FILENO);
    }
    execl(path.c_str(), path.c_str(), "--help", static_cast<char*>(nullptr));
    return 127;
  });
}

// Where the usage cannot go: one line and exit 1; into a pipe whose reader has gone, the end
// by SIGPIPE that `ls | head` has too, quietly.
TEST(ProgramCommandLine, HelpThatCannotBeWrittenIsOneLineAndExit1OrSIGPIPE) {
  enum class Out { ReaderGone, Full, Closed };
  struct Case {
    const char* what;
    Out out;
    int code, signal;
    const char* reason;  // in the line; null: no line
  } cases[] = {
      {"a pipe whose reader has gone", Out::ReaderGone, -1, SIGPIPE, nullptr},
      {"a full device", Out::Full, 1, 0, "No space left on device"},
      {"stdout closed", Out::Closed, 1, 0, "Bad file descriptor"},
  };
  for (const Built& b : built_programs()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(b.name + ": " + c.what);
      int out = -1;
      if (c.out == Out::ReaderGone) {
        int p[2];
        ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
        close(p[0]);
        out = p[1];
      } else if (c.out == Out::Full) {
        out = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(out, 0);
      }
      const ChildRun r = replay::testing::finish_child(start_help(b.path, out));
      if (out >= 0) close(out);
      ASSERT_FALSE(r.hung) << r.output;
      EXPECT_EQ(r.code, c.code) << r.output;
      EXPECT_EQ(r.signal, c.signal);
      EXPECT_EQ(r.err, c.reason ? b.name + ": cannot write the usage: " + c.reason + "\n" : "");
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
      const ChildRun r = replay::testing::run_child(command, no_display());
      ASSERT_FALSE(r.hung) << r.output;
      EXPECT_EQ(r.code, 2) << r.output;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, b.name + ": unexpected argument " + c.named + ": it takes none (" + b.name +
                           " --help says more)\n");
    }
  }
}

}  // namespace
