// record-pages' work (tools/recorder.h) on a records folder of the test's own: its exit codes,
// its one line on stderr for each failure, and what it writes and prints.
#include <gtest/gtest.h>

#include <stdio.h>  // open_memstream
#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/page_records.h"
#include "tools/recorder.h"

namespace {

namespace fs = std::filesystem;

// A short run: the main menu, an item without a unit, then the exit.
const std::string kRun = "pelimar/menu pelimar 0 7\\n8\\n";

struct Recorded {
  int code = -1;
  std::string out, err;
};

class RecordPages : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "record-pages-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write_run_list(const std::string& text) { std::ofstream(dir_ / "runs.txt") << text; }

  Recorded record(const std::vector<std::string>& names = {}) {
    char *out_text = nullptr, *err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    Recorded r;
    r.code = records::record_pages(dir_.string(), names, out, err);
    std::fclose(out);
    std::fclose(err);
    r.out.assign(out_text, out_size);
    r.err.assign(err_text, err_size);
    std::free(out_text);
    std::free(err_text);
    return r;
  }

  bool has_records() const {
    for (const auto& f : fs::recursive_directory_iterator(dir_))
      if (f.path().extension() == ".log") return true;
    return false;
  }

  fs::path dir_;
};

TEST_F(RecordPages, RefusesARunListItCannotTakeWithOneLineAndWritesNothing) {
  const struct {
    const char* what;
    std::string run_list;  // empty: no runs.txt
    std::string err;       // with DIR for the folder
  } cases[] = {
      {"no run list", "", "record-pages: cannot read DIR/runs.txt: No such file or directory\n"},
      {"a bad seed", kRun + "\npelimar/bad pelimar xyz 1\\n\n",
       "record-pages: DIR/runs.txt:2: pelimar/bad: seed 'xyz' is not a whole number from 0 to 141\n"},
      {"two bad lines", kRun + "\npelimar/short pelimar 0\npelimar/bad pelimar -5 1\\n\n",
       "record-pages: DIR/runs.txt:2: pelimar/short: no keys (a line is NAME PROGRAM SEED KEYS) (1 more line "
       "refused)\n"},
      {"no run chosen", "# nothing\n", "record-pages: no run of DIR/runs.txt matches\n"},
  };
  for (const auto& c : cases) {
    fs::remove(dir_ / "runs.txt");
    if (!c.run_list.empty()) write_run_list(c.run_list);
    const Recorded r = record();
    std::string err = c.err;
    err.replace(err.find("DIR"), 3, dir_.string());
    EXPECT_EQ(r.code, 2) << c.what;
    EXPECT_EQ(r.err, err) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_FALSE(has_records()) << c.what;
  }
  write_run_list(kRun);
  const Recorded r = record({"pelimar/other"});
  EXPECT_EQ(r.code, 2);
  EXPECT_FALSE(has_records());
}

TEST_F(RecordPages, WritesANewRecordThenListsTheCallsThatChanged) {
  write_run_list(kRun);
  const Recorded made = record();
  EXPECT_EQ(made.code, 0);
  EXPECT_EQ(made.err, "");
  EXPECT_TRUE(made.out.starts_with("pelimar/menu: new record, ")) << made.out;
  const std::string path = (dir_ / "pelimar/menu.log").string();
  const auto log = records::read_lines(path);
  ASSERT_TRUE(log && log->size() > 4) << path;
  EXPECT_EQ(*log, records::play(records::parse_run_list(kRun, "t").runs.at(0)).log);

  EXPECT_EQ(record().out, "1 runs played, 0 records written\n");

  // The record with its third call changed: only that call is listed.
  std::vector<std::string> old = *log;
  old[2] = "text x=1 s=\"old\"";
  ASSERT_EQ(records::write_lines(path, old), "");
  const Recorded changed = record({"pelimar/"});
  EXPECT_EQ(changed.code, 0);
  EXPECT_EQ(changed.out, "pelimar/menu: changed, state=exit\n"
                         "  1 removed, 1 added, in 1 place\n"
                         "  at call 3 (3 in the new log): 1 removed, 1 added\n"
                         "  - text x=1 s=\"old\"\n"
                         "  + " + (*log)[2] + "\n"
                         "1 runs played, 1 records written\n");
  EXPECT_EQ(records::read_lines(path), log);
}

// A record that cannot be written (its place is taken by a folder): one line with the
// system's reason, exit 1, and the other runs still recorded.
TEST_F(RecordPages, ARecordItCannotWriteIsOneLineAndExitCode1) {
  write_run_list(kRun + "\npelimar/other pelimar 0 8\\n\n");
  fs::create_directories(dir_ / "pelimar/menu.log");
  const Recorded r = record();
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "record-pages: pelimar/menu: cannot write " + (dir_ / "pelimar/menu.log").string() + ": " +
                       std::strerror(EISDIR) + "\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "pelimar/menu.log"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "pelimar/other.log"));
  for (const auto& f : fs::directory_iterator(dir_ / "pelimar"))  // no temporary file left beside them
    EXPECT_TRUE(f.path().filename() == "menu.log" || f.path().filename() == "other.log") << f.path();
}

}  // namespace
