// record-pages' work (tools/records/recorder.h) on a records folder of the test's own, run in a child
// process as record-pages runs it: its exit codes, its one line on stderr for each failure,
// and what it writes and prints.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/child_process.h"
#include "platform/files/files.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/child_run.h"
#include "tools/records/page_records.h"
#include "tools/records/recorder.h"

namespace {

namespace fs = std::filesystem;
using replay::testing::ChildRun;

// A short run: the main menu, an item without a unit, then the exit.
const std::string kRun = "pelimar/menu pelimar 0 7\\n8\\n";

constexpr int kCannotBecomeOrdinary = 125;  // the child's exit code when it cannot become an ordinary user

class RecordPages : public ::testing::Test {
 protected:
  void write_run_list(const std::string& text) { std::ofstream(dir_.path() / "runs.txt") << text; }

  // record_pages on the folder, in a child process of its own with its two streams; with
  // `as_ordinary_user`, a test run as root drops to an ordinary user in the child first, so
  // that a file's permissions hold for it.
  ChildRun record(const std::vector<std::string>& names = {}, bool as_ordinary_user = false) {
    return replay::testing::finish_child(platform::testing::start_in_child([&] {
      if (as_ordinary_user && !platform::testing::become_ordinary_user()) {
        std::fprintf(stderr, "cannot become user %d: %s\n", static_cast<int>(platform::testing::kOrdinaryUser),
                     std::strerror(errno));
        return kCannotBecomeOrdinary;
      }
      return records::record_pages(dir_.path().string(), names, stdout, stderr);
    }));
  }

  // `text` with each "DIR" the folder.
  std::string in_dir(std::string text) const {
    for (std::size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir_.path().string());
    return text;
  }

  // A run refused before any run is played: exit 2 and `err` (with DIR for the folder), nothing
  // printed and no record written.
  void expect_refused(const ChildRun& r, const std::string& err) const {
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, in_dir(err));
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(has_records());
  }

  bool has_records() const {
    for (const auto& f : fs::recursive_directory_iterator(dir_.path()))
      if (f.path().extension() == ".log") return true;
    return false;
  }

  platform::testing::TempFolder dir_{"record-pages"};
};

TEST_F(RecordPages, RefusesARunListItCannotTakeWithOneLineAndWritesNothing) {
  const struct {
    const char* what;
    std::string run_list;  // empty: no runs.txt
    std::string err;       // with DIR for the folder
  } cases[] = {
      {"no run list", "", "record-pages: cannot read 'DIR/runs.txt': No such file or directory\n"},
      {"a bad seed", kRun + "\npelimar/bad pelimar xyz 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/bad': seed 'xyz' is not a whole number from 0 to 141\n"},
      {"two bad lines", kRun + "\npelimar/short pelimar 0\npelimar/bad pelimar -5 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/short': no keys (a line is NAME PROGRAM SEED KEYS) (1 more line "
       "refused)\n"},
      {"an escape byte in a field", kRun + "\npelimar/bad\x1B[2J pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/bad\\x1B[2J': a name is words of letters, digits, '-', '_' and '.' "
       "joined by '/' (no empty, '.' or '..' word)\n"},
      {"no run", "# nothing\n", "record-pages: no run in 'DIR/runs.txt'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_.path() / "runs.txt");
    if (!c.run_list.empty()) write_run_list(c.run_list);
    expect_refused(record(), c.err);
  }
}

// Names that match no run are all named in one line, and no run is played, not even those
// that the other names match.
TEST_F(RecordPages, NamesThatMatchNoRunAreNamedInOneLineAndNothingIsWritten) {
  write_run_list(kRun + "\nhalvoric/menu halvoric 0 8\\n\n");
  const struct {
    std::vector<std::string> names;
    std::string err;  // with DIR for the folder
  } cases[] = {
      {{"pelimar/other"}, "record-pages: no run of 'DIR/runs.txt' matches 'pelimar/other'\n"},
      {{"pelimar/menu", "pelimr/"}, "record-pages: no run of 'DIR/runs.txt' matches 'pelimr/'\n"},
      {{"pelimr/", "halvoric/", "pelimar", "x\x1B"},
       "record-pages: no run of 'DIR/runs.txt' matches 'pelimr/', 'pelimar', 'x\\x1B'\n"},
      {{"pelimar/menu/"}, "record-pages: no run of 'DIR/runs.txt' matches 'pelimar/menu/'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.back());
    expect_refused(record(c.names), c.err);
  }
}

TEST_F(RecordPages, WritesANewRecordThenListsTheCallsThatChanged) {
  write_run_list(kRun);
  const ChildRun made = record();
  EXPECT_EQ(made.code, 0);
  EXPECT_EQ(made.err, "");
  EXPECT_TRUE(made.out.starts_with("pelimar/menu: new record, ")) << made.out;
  const std::string path = dir_.file("pelimar/menu.log");
  const records::Record log = records::read_record(path);
  ASSERT_TRUE(log.unreadable.empty() && !log.missing && log.lines.size() > 4) << path;
  EXPECT_EQ(log.lines, records::play(records::parse_run_list(kRun, "t").runs.at(0)).log);

  EXPECT_EQ(record().out, "1 runs played, 0 records written\n");

  // The record with its third call changed: only that call is listed.
  std::vector<std::string> old = log.lines;
  old[2] = "text x=1 s=\"old\"";
  ASSERT_EQ(records::write_lines(path, old), "");
  const ChildRun changed = record({"pelimar/"});
  EXPECT_EQ(changed.code, 0);
  EXPECT_EQ(changed.out, "pelimar/menu: changed, state=exit\n"
                         "  1 removed, 1 added, in 1 place\n"
                         "  at call 3 (3 in the new log): 1 removed, 1 added\n"
                         "  - text x=1 s=\"old\"\n"
                         "  + " + log.lines[2] + "\n"
                         "1 runs played, 1 records written\n");
  EXPECT_EQ(records::read_record(path).lines, log.lines);
}

// What it prints that cannot be written: the records still written, one line on stderr and 1.
TEST_F(RecordPages, AReportItCannotWriteIsOneLineAndExitCode1) {
  write_run_list(kRun);
  const ChildRun r = replay::testing::finish_child(platform::testing::start_in_child([&] {
    std::FILE* full = std::fopen("/dev/full", "w");
    return full ? records::record_pages(dir_.path().string(), {}, full, stderr) : 125;
  }));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "record-pages: cannot write the standard output: " + std::string(std::strerror(ENOSPC)) + "\n");
  EXPECT_TRUE(has_records());
}

// A record that cannot be written (a file where its folder should be): one line with the
// system's reason, exit 1, and the other runs still recorded.
TEST_F(RecordPages, ARecordItCannotWriteIsOneLineAndExitCode1) {
  write_run_list(kRun + "\nother pelimar 0 8\\n\n");
  std::ofstream(dir_.path() / "pelimar") << "not a folder\n";
  const ChildRun r = record();
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, in_dir("record-pages: 'pelimar/menu': cannot write 'DIR/pelimar/menu.log': ") +
                       std::strerror(ENOTDIR) + "\n");
  std::ifstream kept(dir_.path() / "pelimar");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a folder\n");
  EXPECT_TRUE(fs::is_regular_file(dir_.path() / "other.log"));
  for (const auto& f : fs::directory_iterator(dir_.path()))  // no temporary file left beside them
    EXPECT_TRUE(f.path().filename() == "runs.txt" || f.path().filename() == "pelimar" ||
                f.path().filename() == "other.log")
        << f.path();
}

// A record that is there but cannot be read is named with the system's reason and left as it
// is, never taken for a new one and written over; the other runs are still recorded.
TEST_F(RecordPages, ARecordItCannotReadIsNamedAndLeftAsItIs) {
  const fs::path record_path = dir_.path() / "pelimar/menu.log";
  const struct {
    const char* what;
    void (*make)(const fs::path&);
    int error;
    bool as_ordinary_user;  // a test run as root reads it as another user
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, EISDIR, false},
      {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere.log", p); }, ENOENT, false},
      {"a file no one may read",
       [](const fs::path& p) {
         std::ofstream(p) << "kept\n";
         fs::permissions(p, fs::perms::none);
       },
       EACCES, true},
  };
  // What is at a place: the same node, unchanged, as long as this stays the same.
  const auto node = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
    return std::vector<long long>{static_cast<long long>(st.st_ino), st.st_mode, st.st_size, st.st_mtim.tv_sec,
                                  st.st_mtim.tv_nsec};
  };
  write_run_list(kRun + "\nother pelimar 0 8\\n\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.path() / "pelimar");
    fs::remove(dir_.path() / "other.log");
    fs::create_directory(dir_.path() / "pelimar");
    for (const fs::path& folder : {dir_.path(), dir_.path() / "pelimar"})  // the other user writes there
      fs::permissions(folder, fs::perms::all);
    c.make(record_path);
    const std::vector<long long> made = node(record_path);
    const ChildRun r = record({}, c.as_ordinary_user);
    ASSERT_NE(r.code, kCannotBecomeOrdinary) << r.err;
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, in_dir("record-pages: 'pelimar/menu': cannot read 'DIR/pelimar/menu.log': ") +
                         std::strerror(c.error) + "\n");
    EXPECT_TRUE(r.out.starts_with("other: new record, ")) << r.out;
    EXPECT_EQ(r.out.find("pelimar/menu"), std::string::npos) << r.out;
    EXPECT_EQ(node(record_path), made);
    EXPECT_TRUE(fs::is_regular_file(dir_.path() / "other.log"));
  }
}

// The names under `dir` that `before` does not hold.
std::vector<std::string> new_names(const fs::path& dir, const std::set<std::string>& before = {}) {
  std::vector<std::string> out;
  for (const auto& f : fs::recursive_directory_iterator(dir))
    if (const std::string rel = fs::relative(f.path(), dir).string(); !before.contains(rel)) out.push_back(rel);
  return out;
}

// SIGINT, SIGTERM or SIGHUP while a record is being written, in a copy of the records folder:
// the run ends by that signal as record-pages ends, and leaves no file under a temporary name
// and the old record whole. The child is held at its first write to a file of the folder that
// is no record, the signal sent, and the write let go on.
TEST(RecordPagesEnded, ByASignalWhileWritingLeavesNothingBehind) {
  const platform::testing::HangGuard guard("a record-pages run signalled while it writes");
  const std::vector<records::Run> runs = records::read_run_list(RECORDS_DIR "/runs.txt").runs;
  ASSERT_FALSE(runs.empty());
  const records::Run& run = runs.front();
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    const platform::testing::TempFolder copy("records-copy");
    fs::copy(RECORDS_DIR, copy.path(), fs::copy_options::recursive);
    const std::string record = copy.file(run.name + ".log");
    ASSERT_EQ(records::write_lines(record, {"an old record"}), "");  // so that it is written anew
    const std::vector<std::string> names = new_names(copy.path());
    const std::set<std::string> before(names.begin(), names.end());

    const platform::testing::Child child = platform::testing::start_in_child([&] {
      if (!platform::testing::let_parent_trace()) return 125;
      platform::remove_temporary_file_on_signals();  // as record-pages' main does
      return records::record_pages(copy.path().string(), {run.name}, stdout, stderr);
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const std::string folder = fs::path(record).parent_path().string() + "/";
    const bool caught = platform::testing::stop_at_write(child.pid, [&](const std::string& path) {
      return path.starts_with(folder) && !path.ends_with(".log");  // the record under its temporary name
    });
    if (caught) kill(child.pid, sig);
    platform::testing::let_go(child.pid);
    const ChildRun r = replay::testing::finish_child(child);
    ASSERT_TRUE(caught) << "no write to a temporary file: " << r.output;
    EXPECT_EQ(r.signal, sig) << r.output;
    EXPECT_EQ(new_names(copy.path(), before), std::vector<std::string>{});
    EXPECT_EQ(records::read_record(record).lines, std::vector<std::string>{"an old record"});
  }
}

}  // namespace
