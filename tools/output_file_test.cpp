// lesson-replay's files named on its command line, written as the shell's `>` writes them: a
// stream the shell set up (`>>` through /dev/stdout) is appended to, a size limit is one line
// and exit 1 with no half file, a name leading to a closed stdout is refused, the link kept,
// and --log and --png naming one file are refused before anything is written. A run keeps
// only what it writes, and one that runs out of memory says so in one line. Each run goes
// through /bin/sh, which sets up the redirections and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/sanitizer.h"
#include "platform/testing/temp_folder.h"
#include "tools/child_run.h"

namespace {

namespace fs = std::filesystem;
using replay::testing::ChildRun;

const std::string kKeys = "1\\n";  // the first unit's sub-menu

using platform::testing::contents;

// A fresh folder for one case, removed at the end.
struct Folder : platform::testing::TempFolder {
  Folder() : TempFolder("output-file") {}
};

// Empty when the two are equal; else the place where they part, with some of each from there
// (a whole log in a failure says nothing).
std::string parting(const std::string& actual, const std::string& expected) {
  if (actual == expected) return {};
  const auto at = static_cast<std::size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin());
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) + ", parting at byte " +
         std::to_string(at) + ": actual \"" + actual.substr(at, 80) + "\", expected \"" + expected.substr(at, 80) + "\"";
}

// Runs `script` in /bin/sh with lesson-replay as $0, then `args` as $1...
ChildRun shell(const std::string& script, const std::vector<std::string>& args) {
  std::vector<std::string> command = {"/bin/sh", "-c", script, LESSON_REPLAY};
  command.insert(command.end(), args.begin(), args.end());
  return replay::testing::run_child(command, {});
}

// The log of the run the cases make, written to a plain file.
std::string plain_log() {
  const Folder folder;
  const ChildRun r = replay::testing::run_child(
      {LESSON_REPLAY, "pelimar", "--keys", kKeys, "--log", (folder.path() / "plain.log").string()}, {});
  EXPECT_EQ(r.code, 0) << r.output;
  return contents(folder.path() / "plain.log");
}

TEST(OutputFile, AStreamTheShellOpenedToAppendIsAppendedTo) {
  const std::string log = plain_log();
  ASSERT_FALSE(log.empty());
  struct Case {
    const char* script;  // $1 the file the shell appends to, $2 the keys, $3 a folder
    std::string expected;
    int code;
  } cases[] = {
      {R"({ echo EARLIER; "$0" pelimar --keys "$2" --log /dev/stdout; } >> "$1")",
       "EARLIER\n" + log + "state=waiting\n", 0},
      {R"({ echo EARLIER; "$0" pelimar --keys "$2" --log /dev/fd/1; } >> "$1")",
       "EARLIER\n" + log + "state=waiting\n", 0},
      {R"({ echo EARLIER; "$0" pelimar --keys "$2" --log /proc/self/fd/1; } >> "$1")",
       "EARLIER\n" + log + "state=waiting\n", 0},
      {R"({ echo EARLIER >&2; "$0" pelimar --keys "$2" --log /dev/stderr --png "$3/none/p.png"; } 2>> "$1")",
       "EARLIER\n" + log + "lesson-replay: cannot write '{}/none/p.png': No such file or directory\n", 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Folder folder;
    const fs::path all = folder.path() / "all.log";
    if (const auto at = c.expected.find("{}"); at != std::string::npos) c.expected.replace(at, 2, folder.path().string());
    const ChildRun r = shell(c.script, {all.string(), kKeys, folder.path().string()});
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_EQ(parting(contents(all), c.expected), "");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"all.log"});
  }
}

TEST(OutputFile, AWritePastTheSizeLimitIsOneLineAndNoHalfFile) {
  struct Case {
    const char* option;
    bool existing;  // a file there before: it is left empty, as `>` left it
  } cases[] = {{"--log", false}, {"--log", true}, {"--png", false}, {"--png", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + (c.existing ? " over a file" : " as a new file"));
    const Folder folder;
    const fs::path out = folder.path() / "out";
    if (c.existing) {
      std::ofstream(out) << "an earlier file\n";
    }
    const ChildRun r = shell(R"(ulimit -f 1 && exec "$0" pelimar --keys "$1" "$2" "$3")", {kKeys, c.option, out.string()});
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_EQ(r.err, "lesson-replay: cannot write '" + out.string() + "': File too large\n");
    EXPECT_EQ(r.out, "state=waiting\n");
    if (c.existing) {
      EXPECT_EQ(contents(out), "");
      EXPECT_EQ(folder.names(), std::vector<std::string>{"out"});
    } else {
      EXPECT_EQ(folder.names(), std::vector<std::string>{});
    }
  }
}

TEST(OutputFile, ANameLeadingToAClosedStdoutIsRefusedAndTheLinkKept) {
  const Folder folder;
  const fs::path link = folder.path() / "out";
  fs::create_symlink("/proc/self/fd/1", link);
  const ChildRun r = shell(R"(exec "$0" pelimar --keys "$1" --log "$2" >&-)", {kKeys, link.string()});
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.err.find("lesson-replay: cannot write '" + link.string() + "': Bad file descriptor\n"), std::string::npos)
      << r.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "/proc/self/fd/1");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"out"});
}

// Two names for one file: --log and --png would each empty it for the other. Refused with one
// line and exit 2, nothing run or written; two files are written as asked.
TEST(OutputFile, LogAndPngNamingOneFileAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* script;  // $1 the keys, $2 a folder holding "x" (and "y" once written)
    bool refused;
  } cases[] = {
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/x")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/./../${2##*/}/x")", true},
      {R"(ln -s x "$2/l" && "$0" pelimar --keys "$1" --log "$2/l" --png "$2/x")", true},
      {R"(ln "$2/x" "$2/h" && "$0" pelimar --keys "$1" --log "$2/x" --png "$2/h")", true},
      {R"("$0" pelimar --keys "$1" --log /dev/fd/3 --png "$2/x" 3>> "$2/x")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png /dev/stdout >> "$2/x")", true},
      {R"(ln -s y "$2/a" && ln -s y "$2/b" && "$0" pelimar --keys "$1" --log "$2/a" --png "$2/b")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/y")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Folder folder;
    folder.write("x", "kept\n");
    const std::vector<std::string> before = folder.names();
    const ChildRun r = shell(c.script, {kKeys, folder.path().string()});
    ASSERT_FALSE(r.hung) << r.output;
    if (!c.refused) {
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_TRUE(contents(folder.path() / "y").starts_with("\x89PNG"));
      continue;
    }
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_TRUE(r.err.starts_with("lesson-replay: --log '") && r.err.ends_with("' name one file: each needs its own\n") &&
                std::count(r.err.begin(), r.err.end(), '\n') == 1)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(contents(folder.path() / "x"), "kept\n");
    std::vector<std::string> after = folder.names();
    std::erase_if(after, [](const std::string& n) { return n == "l" || n == "h" || n == "a" || n == "b"; });
    EXPECT_EQ(after, before);
  }
}

// A run keeps only what it writes: many keys without --log fit in memory that their log would
// not, and the run with --log ends in one line and exit 1, with no file and no abort.
TEST(OutputFile, ARunKeepsOnlyWhatItWritesAndRunningOutOfMemoryIsOneLine) {
  if (platform::testing::kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves its shadow as address space, which the limit refuses, and ends a "
                    "program itself when memory runs out: the build without it runs this";
  std::string keys;
  for (int i = 0; i < 20000; ++i) keys += "\\n";  // a log of about 140 MB
  const std::string limited = R"(ulimit -c 0 && ulimit -v 150000 && exec "$0" pelimar --keys "$@")";
  const Folder folder;
  const ChildRun flat = shell(limited, {keys});
  ASSERT_FALSE(flat.hung);
  EXPECT_EQ(flat.code, 0) << flat.output;
  EXPECT_EQ(flat.output, "state=waiting\n");
  const ChildRun logged = shell(limited, {keys, "--log", (folder.path() / "big.log").string()});
  ASSERT_FALSE(logged.hung);
  EXPECT_EQ(logged.signal, 0);
  EXPECT_EQ(logged.code, 1);
  EXPECT_EQ(logged.output, "lesson-replay: out of memory\n");
  EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

}  // namespace
