// The one reader of the run list (tools/records/run_list.h): what it takes, and the message of each
// line it refuses, of which it makes no run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unix_socket.h"
#include "tools/programs/programs.h"
#include "tools/records/run_list.h"
#include "tools/replay/replay.h"

namespace {

using records::RunList;

const std::string kForm = " (a line is NAME PROGRAM SEED KEYS)";

const std::string kEscapes = " (escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";

const std::string kNameRule =
    "a name is words of letters, digits, '-', '_' and '.' joined by '/' (no empty, '.' or '..' word)";

const std::string kSeedRange = " is not a whole number from 0 to " + std::to_string(replay::kLastSeed);

struct BadLine {
  std::string line;
  std::string message;  // after "'runs.txt':LINE: "
};

TEST(RunListReader, RefusesALineItCannotPlayAsWrittenNamingItsNumberAndRun) {
  const BadLine cases[] = {
      {"pelimar/x pelimar xyz 1\\n", "'pelimar/x': seed 'xyz'" + kSeedRange},
      {"pelimar/x pelimar -5 1\\n", "'pelimar/x': seed '-5'" + kSeedRange},
      {"pelimar/x pelimar " + std::to_string(replay::kLastSeed + 1) + " 1\\n",
       "'pelimar/x': seed '" + std::to_string(replay::kLastSeed + 1) + "'" + kSeedRange},
      {"pelimar/x pelimar 0", "'pelimar/x': no keys" + kForm},
      {"pelimar/x pelimar", "'pelimar/x': no seed" + kForm},
      {"  pelimar/x", "'pelimar/x': no program" + kForm},
      {"pelimar/x pelimr 0 1\\n", "'pelimar/x': no program named 'pelimr' (" + programs::names() + ")"},
      {"pelimar/x 0 1\\n kkk", "'pelimar/x': no program named '0' (" + programs::names() + ")"},
      {"pelimar/x pelimar 0 1\\n 2\\n", "'pelimar/x': '2\\\\n' after the keys" + kForm},
      {"../x pelimar 0 1\\n", "'../x': " + kNameRule},
      {"/tmp/x pelimar 0 1\\n", "'/tmp/x': " + kNameRule},
      {"pelimar//x pelimar 0 1\\n", "'pelimar//x': " + kNameRule},
      {"pelimar/./x pelimar 0 1\\n", "'pelimar/./x': " + kNameRule},
      {"pelimar/x* pelimar 0 1\\n", "'pelimar/x*': " + kNameRule},
      {"pelimar/a halvoric 3 2\\n", "'pelimar/a': the name of line 3 again (one record a name)"},
      {"pelimar/x pelimar 0 1\\q", "'pelimar/x': keys: '\\\\q' at byte 2 is not an escape" + kEscapes},
      {"pelimar/x pelimar 0 1\\", "'pelimar/x': keys: '\\\\' at byte 2 has no escape after it" + kEscapes},
      {"pelimar/x pelimar 0 1\xFF", "'pelimar/x': keys: '\\xFF' at byte 2 is not UTF-8"},
      {"pelimar/x\x1B[31m pelimar 0 1", "'pelimar/x\\x1B[31m': " + kNameRule},
      {"pelimar/x pelimar 0\x1B 1", "'pelimar/x': seed '0\\x1B'" + kSeedRange},
      {"pelimar/x pel\x1Bimar 0 1", "'pelimar/x': no program named 'pel\\x1Bimar' (" + programs::names() + ")"},
      {"pelimar/x pelimar 0 1 \x1B", "'pelimar/x': '\\x1B' after the keys" + kForm},
  };
  for (const BadLine& c : cases) {
    // The bad line is the file's fourth, between a comment, a blank line and two good lines.
    const std::string text = std::string("# runs\n\npelimar/a pelimar 0 1\\n\n") + c.line + "\ndunsetra/b dunsetra 5 k\n";
    const RunList list = records::parse_run_list(text, "runs.txt");
    EXPECT_EQ(list.refused, std::vector<std::string>{"'runs.txt':4: " + c.message}) << c.line;
    ASSERT_EQ(list.runs.size(), 2u) << c.line;
    EXPECT_EQ(list.runs[0].name, "pelimar/a");
    EXPECT_EQ(list.runs[1].name, "dunsetra/b");
    EXPECT_FALSE(list.ok());
  }
}

// A name whose records the file system could not hold beside the run list: a word longer
// than a file name may be (255 bytes, ".reading", the longer record's, counted), or a path
// longer than the system takes (4095 bytes, counted with the temporary name the record is first
// written under: 21 more).
TEST(RunListReader, RefusesANameWhoseRecordCannotBeWritten) {
  // A name of `size` bytes: words of 200 'w' joined by '/', the last one shorter.
  const auto name_of = [](std::size_t size) {
    std::string name;
    while (name.size() + 201 < size) name += std::string(200, 'w') + "/";
    return name + std::string(size - name.size(), 'x');
  };
  const std::string word_of_248(248, 'a');
  const std::string too_deep = name_of(4065);  // "./" + 4065 + ".reading" + 21: 4096 bytes
  const struct {
    std::string name;
    std::string refused;  // after the name; empty: taken
  } cases[] = {
      {"pelimar/" + std::string(247, 'a'), ""},
      {"pelimar/" + word_of_248, "its record cannot be written: the name " + platform::quoted(word_of_248 + ".reading") +
                                     " is longer than its file system takes (255 bytes)"},
      {std::string(300, 'b') + "/p", "its record cannot be written: the name " + platform::quoted(std::string(300, 'b')) +
                                         " is longer than its file system takes (255 bytes)"},
      {name_of(4064), ""},
      {too_deep, "its record cannot be written: the path is longer than the system takes (4096 bytes with the"
                 " temporary name written first; at most 4095)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    const RunList list = records::parse_run_list(c.name + " pelimar 0 1\\n\n", "runs.txt");
    if (c.refused.empty()) {
      EXPECT_TRUE(list.ok()) << list.refused.front();
      EXPECT_EQ(list.runs.size(), 1u);
    } else {
      EXPECT_EQ(list.refused, std::vector<std::string>{"'runs.txt':1: " + platform::quoted(c.name) + ": " + c.refused});
      EXPECT_TRUE(list.runs.empty());
    }
  }
}

// Records (NAME.log) and the folders of the names' paths make one tree, beside the run list
// and what the records folder holds already; a path there is a file or a folder, never both.
// A name that would make one path both is refused, with the line or the thing it meets.
TEST(RunListReader, RefusesANameWhoseRecordOrFoldersCannotStandBesideTheOthers) {
  const platform::testing::TempFolder dir("run-list");
  dir.write("runs.txt", "");
  dir.write("stray", "not a folder\n");
  std::filesystem::create_directories(dir.path() / "pelimar/old.log");  // a folder where a record would go
  dir.write("pelimar/menu.log", "a record\n");
  std::filesystem::create_symlink("nowhere", dir.path() / "dangling");
  std::filesystem::create_symlink("pelimar", dir.path() / "linked");
  // What no record can be: a named pipe (whose open waits for a writer), a socket, a device.
  ASSERT_EQ(::mkfifo(dir.file("pipe.log").c_str(), 0644), 0) << std::strerror(errno);
  const platform::testing::UnixSocket socket(dir.file("socket.log"));
  ASSERT_EQ(socket.refused(), "");
  std::filesystem::create_symlink("/dev/null", dir.path() / "null.log");
  const struct {
    std::vector<std::string> earlier;  // the names of the lines before, all taken
    std::string name;                  // the last line's name
    std::string refused;               // after the name; empty: taken
    std::string list = "runs.txt";     // the run list's name in the folder
  } cases[] = {
      {{"p/zz"}, "p/zz.log/q", "its folder 'p/zz.log' is the record of 'p/zz' (line 1)"},
      {{"p/zz.log/q"}, "p/zz", "its record 'p/zz.log' is the folder of 'p/zz.log/q' (line 1)"},
      {{"p/a", "p/b"}, "p/a.log/b.log/c", "its folder 'p/a.log' is the record of 'p/a' (line 1)"},
      {{"p/a", "q"}, "q.log/r", "its folder 'q.log' is the record of 'q' (line 2)"},
      {{"p/a/b.log/c", "p/d"}, "p/a/b", "its record 'p/a/b.log' is the folder of 'p/a/b.log/c' (line 1)"},
      {{}, "runs.txt/x", "its folder 'runs.txt' is the run list"},
      {{}, "runs.txt/x/y", "its folder 'runs.txt' is the run list"},
      {{}, "x", "its record 'x.log' is the run list", "x.log"},
      {{}, "runs.txt/x", "its folder 'runs.txt' is already there and is no folder", "list"},
      {{}, "stray/x", "its folder 'stray' is already there and is no folder"},
      {{}, "pelimar/menu.log/x", "its folder 'pelimar/menu.log' is already there and is no folder"},
      {{}, "dangling/x", "its folder 'dangling' is already there and is no folder"},
      {{}, "pelimar/old", "its record 'pelimar/old.log' is a folder already there"},
      {{}, "linked/old", "its record 'linked/old.log' is a folder already there"},
      {{}, "pipe", "its record 'pipe.log' is a named pipe already there"},
      {{}, "socket", "its record 'socket.log' is a socket already there"},
      {{}, "null", "its record 'null.log' is a character device already there"},
      // Paths that differ only by ASCII case are one where a folder folds case, on any file system.
      {{"p/zz"}, "p/ZZ", "the name of line 1, 'p/zz', in other case (one record a name: a folder that folds case holds"
                         " both as one)"},
      {{"p/zz", "q"}, "P/zz", "the name of line 1, 'p/zz', in other case (one record a name: a folder that folds case"
                              " holds both as one)"},
      {{"x"}, "X.LOG/y", "its folder 'X.LOG' is the record of 'x' (line 1), in other case"},
      {{"p/X.LOG/y"}, "p/x", "its record 'p/x.log' is the folder of 'p/X.LOG/y' (line 1), in other case"},
      {{}, "RUNS.TXT/x", "its folder 'RUNS.TXT' is the run list, in other case"},
      {{}, "X", "its record 'X.log' is the run list, in other case", "x.log"},
      // Neighbours that share no path, and what is there as it should be.
      {{"p/zz/q"}, "p/zz", ""},
      {{"p/zz"}, "p/zz.log", ""},
      {{"p/zz"}, "p/zz/q", ""},
      {{}, "runs.txt", ""},
      {{}, "runs", ""},
      {{}, "stray", ""},
      {{}, "pelimar/menu", ""},
      {{}, "pelimar", ""},
      {{}, "linked/menu", ""},
      {{}, "pelimar/old.log/q", ""},
      {{"p/zz"}, "P/yy", ""},  // one folder where case folds, two records in it
      {{"p/zz"}, "p/zz2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " in " + c.list + " after " + std::to_string(c.earlier.size()) + " lines");
    std::string text;
    for (const std::string& name : c.earlier) text += name + " pelimar 0 1\\n\n";
    text += c.name + " pelimar 0 1\\n\n";
    const std::string source = dir.file(c.list);
    const RunList list = records::parse_run_list(text, source);
    if (c.refused.empty()) {
      EXPECT_TRUE(list.ok()) << list.refused.front();
      EXPECT_EQ(list.runs.size(), c.earlier.size() + 1);
    } else {
      const std::string line = std::to_string(c.earlier.size() + 1);
      EXPECT_EQ(list.refused, std::vector<std::string>{platform::quoted(source) + ":" + line + ": " +
                                                       platform::quoted(c.name) + ": " + c.refused});
      EXPECT_EQ(list.runs.size(), c.earlier.size());
    }
  }
}

TEST(RunListReader, TakesEachFieldAsWritten) {
  const RunList list = records::parse_run_list(
      "\t# a comment\n   \npelimar/u5-p03-seed7\tpelimar   7  5\\n3\\nkkkkk\r\nhalvoric/x halvoric " +
          std::to_string(replay::kLastSeed) + " k",
      "t");
  ASSERT_TRUE(list.ok()) << list.refused.front();
  ASSERT_EQ(list.runs.size(), 2u);
  const records::Run& r = list.runs[0];
  EXPECT_EQ(r.name, "pelimar/u5-p03-seed7");
  EXPECT_EQ(r.program, "pelimar");
  EXPECT_EQ(r.seed, 7);
  EXPECT_EQ(r.keys, "5\\n3\\nkkkkk");
  EXPECT_EQ(list.runs[1].seed, replay::kLastSeed);
  EXPECT_EQ(list.runs[1].keys, "k");
}

// An editor may begin a UTF-8 file with a byte order mark: it is not part of the first line.
TEST(RunListReader, TakesAByteOrderMarkBeforeTheFirstLine) {
  for (const std::string first : {"pelimar/a pelimar 0 1\\n", "# runs"}) {
    const RunList list = records::parse_run_list("\xEF\xBB\xBF" + first + "\nhalvoric/b halvoric 3 k\n", "t");
    EXPECT_TRUE(list.ok()) << (list.refused.empty() ? "" : list.refused.front());
    ASSERT_FALSE(list.runs.empty());
    EXPECT_EQ(list.runs.front().name, first.starts_with('#') ? "halvoric/b" : "pelimar/a");
    EXPECT_EQ(list.runs.back().name, "halvoric/b");
  }
}

// A run list that is no regular file is refused at once: a named pipe without a writer, whose
// open would wait for one, or a device that would be read for ever.
TEST(RunListReader, SaysWhyAFileCannotBeRead) {
  const platform::testing::HangGuard guard("a run list that is no regular file read");
  const platform::testing::TempFolder dir("run-list");
  const std::string missing = (std::filesystem::temp_directory_path() / "no-such-folder-here/runs.txt").string();
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << std::strerror(errno);
  const platform::testing::UnixSocket socket(dir.file("socket"));
  ASSERT_EQ(socket.refused(), "");
  const struct {
    std::string path, unreadable;
  } cases[] = {
      {missing, "cannot read '" + missing + "': No such file or directory"},
      {folder, "cannot read '" + folder + "': Is a directory"},
      {pipe, "cannot read '" + pipe + "': a named pipe, not a regular file"},
      {dir.file("socket"), "cannot read '" + dir.file("socket") + "': " + std::strerror(ENXIO)},
      {"/dev/zero", "cannot read '/dev/zero': a character device, not a regular file"},
      {"/dev/null", "cannot read '/dev/null': a character device, not a regular file"},
  };
  for (const auto& c : cases) {
    const RunList list = records::read_run_list(c.path);
    EXPECT_EQ(list.unreadable, c.unreadable);
    EXPECT_TRUE(list.runs.empty() && list.refused.empty());
    EXPECT_FALSE(list.ok());
  }
}

}  // namespace
