// window_bench's command line: a bad number or mode is one line with the usage and exit 2 (a
// number it could not honour too: SINCE_NS not in the hour before it started, SECONDS not from
// 0.001 to 86400), a key file that cannot be read, keys refused (a NUL too, as /dev/zero's
// endless ones) or a --png FILE that its standard output or error goes to or that is its key
// file one line naming them and why, exit 2; all before any window opens (a display is set
// that no server holds, whose failure would print another line).
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/testing/case_folding_disk.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/child_run.h"

namespace {

TEST(WindowBenchCommandLine, RefusesEachBadOneInOneLineBeforeAnyWindow) {
  const platform::testing::TempFolder folder("window-bench");
  const std::filesystem::path& dir = folder.path();
  const std::string missing = folder.file("no-such.keys");
  // the file's bytes counted, its line end too: \q is the 7th, on line 2
  const std::string refused = folder.write("refused.keys", "1\\n\r\n2\\q\n");
  const std::string nul = folder.write("nul.keys", std::string("1\\n\r\n2") + '\0' + "3\n");  // the NUL 7th
  const std::string escapes = " (escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)\n";
  const std::string usage =
      " (usage: window_bench start [SINCE_NS] | walk KEYS_FILE | prompt KEYS SECONDS [--png FILE])\n";
  const auto now_ns = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const std::string two_hours_ago = std::to_string(now_ns() - 7200LL * 1000000000LL);
  const std::string in_a_minute = std::to_string(now_ns() + 60LL * 1000000000LL);
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"start", "abc"}, "SINCE_NS 'abc' is not a whole number of nanoseconds" + usage},
      {{"start", "1" + std::string(23, '0')}, "SINCE_NS '1" + std::string(23, '0') + "' is not a whole number of nanoseconds" + usage},
      {{"start", "-5"}, "SINCE_NS '-5' is not a whole number of nanoseconds" + usage},
      {{"start", "0"}, "SINCE_NS '0' is not a time in the hour before window_bench started" + usage},
      {{"start", two_hours_ago}, "SINCE_NS '" + two_hours_ago + "' is not a time in the hour before window_bench started" + usage},
      {{"start", in_a_minute}, "SINCE_NS '" + in_a_minute + "' is not a time in the hour before window_bench started" + usage},
      {{"start", "9223372036854775807"},
       "SINCE_NS '9223372036854775807' is not a time in the hour before window_bench started" + usage},
      {{"prompt", "1", "xyz"}, "SECONDS 'xyz' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "nan"}, "SECONDS 'nan' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "0"}, "SECONDS '0' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "0.0009"}, "SECONDS '0.0009' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "86400.5"}, "SECONDS '86400.5' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "18446744073709551616"},
       "SECONDS '18446744073709551616' is not a number of seconds from 0.001 to 86400" + usage},
      {{"prompt", "1", "1e3"}, "SECONDS '1e3' is not a number of seconds from 0.001 to 86400" + usage},
      {{"walk", "a", "b"}, "wrong number of arguments after walk" + usage},
      {{"stop"}, "no mode 'stop'" + usage},
      {{"start", "--png"}, "--png needs a value" + usage},
      {{"prompt", "k", "1", "--png", "a", "--png", "b"}, "--png given twice ('a', then 'b')" + usage},
      {{"--png", "a", "start", "--png"}, "--png given twice ('a', then no value)" + usage},
      {{"start", "--help"}, "SINCE_NS '--help' is not a whole number of nanoseconds" + usage},
      {{"walk", missing}, "cannot read the key file '" + missing + "': " + std::strerror(ENOENT) + "\n"},
      {{"walk", dir.string()}, "cannot read the key file '" + dir.string() + "': " + std::strerror(EISDIR) + "\n"},
      {{"walk", refused}, "the key file '" + refused + "': '\\\\q' at byte 7 (line 2, column 2) is not an escape" + escapes},
      {{"walk", nul}, "the key file '" + nul + "': '\\x00' at byte 7 (line 2, column 2) is a NUL byte, not a key\n"},
      {{"walk", "/dev/zero"}, "the key file '/dev/zero': '\\x00' at byte 1 (line 1, column 1) is a NUL byte, not a key\n"},
      {{"prompt", "1\\", "1"}, "KEYS '1\\\\': '\\\\' at byte 2 has no escape after it" + escapes},
      {{"prompt", "\xff", "1"}, "KEYS '\\xFF': '\\xFF' at byte 1 is not UTF-8\n"},
  };
  const platform::testing::EnvChanges no_display =
      platform::testing::x_display_env(platform::testing::display_without_server());
  for (const Case& c : cases) {
    std::vector<std::string> command = {WINDOW_BENCH};
    command.insert(command.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.line);
    const platform::testing::ChildRun r = platform::testing::run_child(command, no_display);
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "window_bench: " + c.line);
  }
}

// The start of the line of a run that got past its command line to open its window, which a
// display without a server refuses.
const std::string kNoDisplay = "window_bench: no graphical desktop could be opened";

// The picture written over a file the run reads or prints to would each write over the
// other: a --png FILE that standard output or standard error goes to, by a name of its own or
// through another open of it, or that is the walk's key file (by any name), is refused, the
// file untouched. A name in other case is another file in a folder that does not fold case.
TEST(WindowBenchCommandLine, RefusesAPngThatIsItsStandardOutputOrErrorOrItsKeyFile) {
  const platform::testing::TempFolder folder("window-bench");
  const std::string f = folder.file("f");
  const std::string link = folder.file("link");
  std::filesystem::create_symlink("f", link);
  const std::string hard = folder.file("hard");
  const auto stream_line = [](const std::string& png, const std::string& stream) {
    return "window_bench: --png '" + png + "' is the file " + stream + " goes to: each needs its own\n";
  };
  const auto key_line = [](const std::string& keys, const std::string& png) {
    return "window_bench: the key file '" + keys + "' and --png '" + png + "' name one file: each needs its own\n";
  };
  struct Case {
    const char* script;  // $1 the --png FILE, $2 the file "f", holding "kept", $3 its hard link
    std::string png;
    std::string line;
    bool line_in_f = false;  // standard error goes to "f" too
  } cases[] = {
      {R"("$0" prompt 1 1 --png "$1" >> "$2")", f, stream_line(f, "standard output")},
      {R"("$0" prompt 1 1 --png "$1" >> "$2")", link, stream_line(link, "standard output")},
      {R"("$0" prompt 1 1 --png "$1" 2>> "$2")", f, stream_line(f, "standard error"), true},
      {R"("$0" prompt 1 1 --png "$1" 3>> "$2" >> "$2")", "/dev/fd/3", stream_line("/dev/fd/3", "standard output")},
      {R"("$0" prompt 1 1 --png "$1" >> "$2" 2>> "$2")", "/dev/stderr", stream_line("/dev/stderr", "standard output"),
       true},
      {R"("$0" walk "$2" --png "$1")", f, key_line(f, f)},
      {R"("$0" walk "$2" --png "$1")", link, key_line(f, link)},
      {R"("$0" walk "$3" --png "$1")", f, key_line(hard, f)},
      {R"("$0" --png "$1" walk /dev/stdin < "$2")", f, key_line("/dev/stdin", f)},
      // another file in a folder that does not fold case: it goes on to open its window
      {R"("$0" walk "$2" --png "$1")", folder.file("F"), kNoDisplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " with " + c.png);
    folder.write("f", "kept\n");
    std::filesystem::remove(hard);
    std::filesystem::create_hard_link(f, hard);
    const platform::testing::ChildRun r = platform::testing::run_child(
        {"/bin/sh", "-c", c.script, WINDOW_BENCH, c.png, f, hard},
        platform::testing::x_display_env(platform::testing::display_without_server()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 2) << r.output;
    if (c.line == kNoDisplay) {
      EXPECT_TRUE(r.err.starts_with(c.line)) << r.err;
      EXPECT_EQ(platform::testing::contents(f), "kept\n");
    } else if (c.line_in_f) {
      EXPECT_EQ(platform::testing::contents(f), "kept\n" + c.line);
    } else {
      EXPECT_EQ(r.err, c.line);
      EXPECT_EQ(platform::testing::contents(f), "kept\n");
    }
  }
}

// On a folder that folds case (exFAT, through FUSE, where each name of one file has an inode
// number of its own), a --png FILE that is the key file, or the file standard output goes to,
// in other case, ASCII or not, is one file by the folder's own rule: refused, the file kept,
// and nothing left of asking the folder. Another name there goes on to open its window.
TEST(WindowBenchCommandLine, RefusesAPngThatIsItsKeyFileInOtherCaseOnAFolderThatFoldsCase) {
  const platform::testing::CaseFoldingDisk disk;
  if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
  const std::filesystem::path d = disk.path() / "d";
  const std::string keys = (d / "é.keys").string();
  struct Case {
    const char* script;  // $1 the --png FILE, $2 the key file "d/é.keys", holding "1"
    std::string png;
    std::string line;
  } cases[] = {
      {R"("$0" walk "$2" --png "$1")", (d / "É.keys").string(),
       "window_bench: the key file '" + keys + "' and --png '" + (d / "É.keys").string() +
           "' name one file: each needs its own\n"},
      {R"("$0" walk "$2" --png "$1")", (disk.path() / "D" / "É.KEYS").string(),
       "window_bench: the key file '" + keys + "' and --png '" + (disk.path() / "D" / "É.KEYS").string() +
           "' name one file: each needs its own\n"},
      {R"("$0" prompt 1 1 --png "$1" >> "$2")", (d / "É.keys").string(),
       "window_bench: --png '" + (d / "É.keys").string() + "' is the file standard output goes to: each needs its own\n"},
      {R"("$0" walk "$2" --png "$1")", (d / "e.keys").string(), kNoDisplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " with " + c.png);
    std::error_code ignored;
    std::filesystem::remove_all(d, ignored);
    std::filesystem::create_directory(d);
    std::ofstream(keys) << "1\n";
    const platform::testing::ChildRun r =
        platform::testing::run_child({"/bin/sh", "-c", c.script, WINDOW_BENCH, c.png, keys},
                                     platform::testing::x_display_env(platform::testing::display_without_server()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 2) << r.output;
    if (c.line == kNoDisplay) EXPECT_TRUE(r.err.starts_with(c.line)) << r.err;
    else EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(platform::testing::contents(keys), "1\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(d)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"é.keys"});
  }
}

TEST(WindowBenchCommandLine, HelpPrintsTheUsageOnStdoutBeforeAnyWindow) {
  const platform::testing::ChildRun r = platform::testing::run_child(
      {WINDOW_BENCH, "--help", "walk"}, platform::testing::x_display_env(platform::testing::display_without_server()));
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("usage: window_bench start [SINCE_NS] | walk KEYS_FILE | prompt KEYS SECONDS"
                                " [--png FILE]\n"))
      << r.out;
  const std::string keys_limit = std::to_string(platform::kLongestArgument) + " bytes";
  for (const std::string& part : {std::string("walk KEYS_FILE"), keys_limit, std::string("Exit codes")})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
}

}  // namespace
