// The one reader of the run list (tools/run_list.h): what it takes, and the message of each
// line it refuses, of which it makes no run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "tools/programs.h"
#include "tools/run_list.h"

namespace {

using records::RunList;

const std::string kForm = " (a line is NAME PROGRAM SEED KEYS)";

const std::string kEscapes = " (escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";

const std::string kNameRule =
    "a name is words of letters, digits, '-', '_' and '.' joined by '/' (no empty, '.' or '..' word)";

struct BadLine {
  const char* line;
  std::string message;  // after "'runs.txt':LINE: "
};

TEST(RunListReader, RefusesALineItCannotPlayAsWrittenNamingItsNumberAndRun) {
  const BadLine cases[] = {
      {"pelimar/x pelimar xyz 1\\n", "'pelimar/x': seed 'xyz' is not a whole number from 0 to 141"},
      {"pelimar/x pelimar -5 1\\n", "'pelimar/x': seed '-5' is not a whole number from 0 to 141"},
      {"pelimar/x pelimar 142 1\\n", "'pelimar/x': seed '142' is not a whole number from 0 to 141"},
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
      {"pelimar/x pelimar 0\x1B 1", "'pelimar/x': seed '0\\x1B' is not a whole number from 0 to 141"},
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

// A name whose record the file system could not hold beside the run list: a word longer
// than a file name may be (255 bytes, ".log" counted), or a path longer than the system takes
// (4095 bytes, counted with the temporary name the record is first written under: 8 more).
TEST(RunListReader, RefusesANameWhoseRecordCannotBeWritten) {
  // A name of `size` bytes: words of 200 'w' joined by '/', the last one shorter.
  const auto name_of = [](std::size_t size) {
    std::string name;
    while (name.size() + 201 < size) name += std::string(200, 'w') + "/";
    return name + std::string(size - name.size(), 'x');
  };
  const std::string word_of_252(252, 'a');
  const std::string too_deep = name_of(4082);  // "./" + 4082 + ".log" + 8: 4096 bytes
  const struct {
    std::string name;
    std::string refused;  // after the name; empty: taken
  } cases[] = {
      {"pelimar/" + std::string(251, 'a'), ""},
      {"pelimar/" + word_of_252, "its record cannot be written: the name " + platform::quoted(word_of_252 + ".log") +
                                     " is longer than its file system takes (255 bytes)"},
      {std::string(300, 'b') + "/p", "its record cannot be written: the name " + platform::quoted(std::string(300, 'b')) +
                                         " is longer than its file system takes (255 bytes)"},
      {name_of(4081), ""},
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

TEST(RunListReader, TakesEachFieldAsWritten) {
  const RunList list = records::parse_run_list(
      "\t# a comment\n   \npelimar/u5-p03-seed7\tpelimar   7  5\\n3\\nkkkkk\r\nhalvoric/x halvoric 141 k", "t");
  ASSERT_TRUE(list.ok()) << list.refused.front();
  ASSERT_EQ(list.runs.size(), 2u);
  const records::Run& r = list.runs[0];
  EXPECT_EQ(r.name, "pelimar/u5-p03-seed7");
  EXPECT_EQ(r.program, "pelimar");
  EXPECT_EQ(r.seed, 7);
  EXPECT_EQ(r.keys, "5\\n3\\nkkkkk");
  EXPECT_EQ(list.runs[1].seed, 141);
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

TEST(RunListReader, SaysWhyAFileCannotBeRead) {
  const std::string missing = (std::filesystem::temp_directory_path() / "no-such-folder-here/runs.txt").string();
  const std::string folder = std::filesystem::temp_directory_path().string();
  const struct {
    std::string path, unreadable;
  } cases[] = {
      {missing, "cannot read '" + missing + "': No such file or directory"},
      {folder, "cannot read '" + folder + "': Is a directory"},
  };
  for (const auto& c : cases) {
    const RunList list = records::read_run_list(c.path);
    EXPECT_EQ(list.unreadable, c.unreadable);
    EXPECT_TRUE(list.runs.empty() && list.refused.empty());
    EXPECT_FALSE(list.ok());
  }
}

}  // namespace
