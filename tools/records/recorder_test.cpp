// record-pages' work (tools/records/recorder.h) on a records folder of the test's own, run in a child
// process as record-pages runs it: its exit codes, its one line on stderr for each failure,
// and what it writes and prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/stream_writes.h"
#include "platform/testing/child_process.h"
#include "platform/files/ending_signals.h"
#include "platform/files/replace_file.h"
#include "platform/testing/filling_stream.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/reached_the_stream.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unix_socket.h"
#include "platform/testing/child_run.h"
#include "platform/files/read_file.h"
#include "tools/records/page_records.h"
#include "tools/records/recorder.h"
#include "tools/replay/replay.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::ChildRun;

// A short run: the main menu, an item without a unit, then the exit.
const std::string kRun = "pelimar/menu pelimar 0 7\\n8\\n";

constexpr int kCannotBecomeOrdinary = 125;  // the child's exit code when it cannot become an ordinary user

// The names under `dir` that `before` does not hold.
std::vector<std::string> new_names(const fs::path& dir, const std::set<std::string>& before = {}) {
  std::vector<std::string> out;
  for (const auto& f : fs::recursive_directory_iterator(dir))
    if (const std::string rel = f.path().lexically_relative(dir).string(); !before.contains(rel)) out.push_back(rel);
  return out;
}

class RecordPages : public ::testing::Test {
 protected:
  void write_run_list(const std::string& text) { std::ofstream(dir_.path() / "runs.txt") << text; }

  // record_pages on the folder, in a child process of its own with its two streams; with
  // `as_ordinary_user`, a test run as root drops to an ordinary user in the child first, so
  // that a file's permissions hold for it.
  ChildRun record(const std::vector<std::string>& names = {}, bool as_ordinary_user = false) {
    return platform::testing::finish_child(platform::testing::start_in_child([&] {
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
  void expect_refused(const ChildRun& r, const std::string& err, const std::set<std::string>& there = {"runs.txt"}) const {
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, in_dir(err));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(new_names(dir_.path(), there), std::vector<std::string>{}) << "nothing is made";
  }

  bool has_records() const {
    for (const auto& f : fs::recursive_directory_iterator(dir_.path()))
      if (f.path().extension() == ".log") return true;
    return false;
  }

  platform::testing::TempFolder dir_{"record-pages"};
};

// What a case finds in the records folder before the run, beside the run list.
enum class Node { none, file, folder, pipe, socket, null_device };

// A run list or a record that is a named pipe (no writer), a socket or a device is refused at
// once (a hang is turned into a failure), whether the run is named or not.
TEST_F(RecordPages, RefusesARunListItCannotTakeWithOneLineAndWritesNothing) {
  const platform::testing::HangGuard guard("record-pages on a run list or record that is no regular file");
  const struct {
    const char* what;
    std::string run_list;  // empty: no runs.txt
    std::string err;       // with DIR for the folder
    std::string there = "";  // the name of what is there before, if anything
    Node node = Node::none;
    std::vector<std::string> names = {};
  } cases[] = {
      {"no run list", "", "record-pages: cannot read 'DIR/runs.txt': No such file or directory\n"},
      {"a bad seed", kRun + "\npelimar/bad pelimar xyz 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/bad': seed 'xyz' is not a whole number from 0 to " +
           std::to_string(replay::kLastSeed) + "\n"},
      {"two bad lines", kRun + "\npelimar/short pelimar 0\npelimar/bad pelimar -5 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/short': no keys (a line is NAME PROGRAM SEED KEYS) (1 more line "
       "refused)\n"},
      {"an escape byte in a field", kRun + "\npelimar/bad\x1B[2J pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/bad\\x1B[2J': a name is words of letters, digits, '-', '_' and '.' "
       "joined by '/' (no empty, '.' or '..' word)\n"},
      {"no run", "# nothing\n", "record-pages: no run in 'DIR/runs.txt'\n"},
      {"a name whose record the file system cannot hold", kRun + "\npelimar/long/" + std::string(300, 'x') + " pelimar 0 8\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'pelimar/long/" + std::string(51, 'x') + "'... (313 bytes): its record cannot be"
       " written: the name '" + std::string(64, 'x') + "'... (308 bytes) is longer than its file system takes (255 bytes)\n"},
      // Records and folders that the file system cannot hold together.
      {"a record that is another's folder", kRun + "\np/zz pelimar 0 8\\n\np/zz.log/q pelimar 0 8\\n\n",
       "record-pages: 'DIR/runs.txt':3: 'p/zz.log/q': its folder 'p/zz.log' is the record of 'p/zz' (line 2)\n"},
      {"the run list as a folder", kRun + "\nruns.txt/x pelimar 0 8\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'runs.txt/x': its folder 'runs.txt' is the run list\n"},
      {"a folder where a record goes", kRun + "\nother pelimar 0 8\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'other': its record 'other.log' is a folder already there\n", "other.log",
       Node::folder},
      {"a file where a folder goes", kRun + "\nnotes/x pelimar 0 8\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'notes/x': its folder 'notes' is already there and is no folder\n", "notes",
       Node::file},
      // What no record or run list can be.
      {"a named pipe where a record goes", kRun + "\nzz pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'zz': its record 'zz.log' is a named pipe already there\n", "zz.log", Node::pipe},
      {"a named pipe where the named run's record goes", kRun + "\nzz pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'zz': its record 'zz.log' is a named pipe already there\n", "zz.log", Node::pipe,
       {"zz"}},
      {"a socket where a record goes", kRun + "\nzz pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'zz': its record 'zz.log' is a socket already there\n", "zz.log", Node::socket},
      {"a device where a record goes", kRun + "\nzz pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':2: 'zz': its record 'zz.log' is a character device already there\n", "zz.log",
       Node::null_device},
      {"a named pipe as the run list", "",
       "record-pages: cannot read 'DIR/runs.txt': a named pipe, not a regular file\n", "runs.txt", Node::pipe},
      {"a socket as the run list", "", "record-pages: cannot read 'DIR/runs.txt': " + std::string(std::strerror(ENXIO)) +
       "\n", "runs.txt", Node::socket},
      {"a device as the run list", "",
       "record-pages: cannot read 'DIR/runs.txt': a character device, not a regular file\n", "runs.txt",
       Node::null_device, {"zz"}},
      // Two records one where a folder folds case, refused on every file system.
      {"two names in other case", kRun + "\np/zz pelimar 0 1\\n\np/ZZ pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':3: 'p/ZZ': the name of line 2, 'p/zz', in other case (one record a name: a folder"
       " that folds case holds both as one)\n"},
      {"a record that is another's folder in other case", kRun + "\nx pelimar 0 1\\n\nX.LOG/y pelimar 0 1\\n\n",
       "record-pages: 'DIR/runs.txt':3: 'X.LOG/y': its folder 'X.LOG' is the record of 'x' (line 2), in other case\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : fs::directory_iterator(dir_.path())) fs::remove_all(f.path());
    if (!c.run_list.empty()) write_run_list(c.run_list);
    const fs::path there_path = dir_.path() / c.there;
    std::optional<platform::testing::UnixSocket> socket;
    switch (c.node) {
      case Node::none: break;
      case Node::file: std::ofstream(there_path) << "not a folder\n"; break;
      case Node::folder: fs::create_directory(there_path); break;
      case Node::pipe: ASSERT_EQ(mkfifo(there_path.c_str(), 0644), 0) << std::strerror(errno); break;
      case Node::socket:
        socket.emplace(there_path.string());
        ASSERT_EQ(socket->refused(), "");
        break;
      case Node::null_device: fs::create_symlink("/dev/null", there_path); break;
    }
    std::set<std::string> there = {"runs.txt"};
    if (!c.there.empty()) there.insert(c.there);
    expect_refused(record(c.names), c.err, there);
  }
}

TEST_F(RecordPages, HelpPrintsTheUsageAndReadsNothing) {
  const ChildRun r = record({"--help", "pelimar/"});  // no run list: none is read
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("usage: record-pages [RUN...]\n")) << r.out;
  EXPECT_NE(r.out.find("Exit codes"), std::string::npos) << r.out;
  EXPECT_EQ(new_names(dir_.path()), std::vector<std::string>{});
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
  const records::Played played = records::play(records::parse_run_list(kRun, "t").runs.at(0));
  EXPECT_EQ(log.lines, played.log);
  // Its reading beside it, said after the record.
  EXPECT_NE(made.out.find("\npelimar/menu: new reading\n"), std::string::npos) << made.out;
  std::string reading;
  EXPECT_EQ(platform::read_file(dir_.file("pelimar/menu.reading"), reading), "");
  EXPECT_EQ(reading, played.reading);
  EXPECT_TRUE(reading.starts_with("start\nsaid: ")) << reading;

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

// What it prints that cannot be written, to a full device, a reader that has gone (never an
// end by SIGPIPE) or a disk that fills part way: the records still written, one line on stderr
// counting the bytes of the report that reached its standard output, and 1. Those bytes are the
// start of the report.
TEST_F(RecordPages, AReportItCannotWriteIsOneLineAndExitCode1) {
  write_run_list(kRun);
  constexpr std::size_t kRoom = 20;
  std::optional<platform::testing::FillingStream> filling;
  const struct {
    const char* what;
    std::function<int()> open_out;
    int error;
    std::size_t reached;
  } cases[] = {
      {"a full device", [] { return open("/dev/full", O_WRONLY | O_CLOEXEC); }, ENOSPC, 0},
      {"a reader gone", platform::testing::pipe_without_reader, EPIPE, 0},
      {"a disk that fills", [&] { return filling.emplace(kRoom).refused().empty() ? filling->open_to_append() : -1; },
       ENOSPC, kRoom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.path() / "pelimar");
    const int out = c.open_out();
    if (filling && !filling->refused().empty()) GTEST_SKIP() << filling->refused();
    ASSERT_GE(out, 0);
    const ChildRun r = platform::testing::finish_child(platform::testing::start_in_child([&] {
      signal(SIGPIPE, SIG_DFL);  // as a shell leaves it
      if (dup2(out, STDOUT_FILENO) < 0) return 125;
      records::prepare_process();  // as record-pages' main
      return records::record_pages(dir_.path().string(), {}, platform::counted_standard_output(), stderr);
    }));
    close(out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "record-pages: cannot write the standard output: " + std::string(std::strerror(c.error)) +
                         platform::testing::reached_the_stream(c.reached) + "\n");
    EXPECT_TRUE(has_records());
  }
  EXPECT_EQ(filling->reached(), std::string("pelimar/menu: new record, ").substr(0, kRoom));
}

// A record that cannot be written (its folder one the run may not write in): one line with the
// system's reason, exit 1, and the other runs still recorded.
TEST_F(RecordPages, ARecordItCannotWriteIsOneLineAndExitCode1) {
  write_run_list(kRun + "\nother pelimar 0 8\\n\n");
  fs::create_directory(dir_.path() / "pelimar");
  fs::permissions(dir_.path(), fs::perms::all);  // the other user writes there, not in pelimar/
  fs::permissions(dir_.path() / "pelimar", fs::perms(0555));
  const ChildRun r = record({}, true);
  ASSERT_NE(r.code, kCannotBecomeOrdinary) << r.err;
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, in_dir("record-pages: 'pelimar/menu': cannot write 'DIR/pelimar/menu.log': ") +
                       std::strerror(EACCES) + "\n");
  EXPECT_TRUE(fs::is_empty(dir_.path() / "pelimar"));
  EXPECT_TRUE(fs::is_regular_file(dir_.path() / "other.log"));
  for (const auto& f : fs::directory_iterator(dir_.path()))  // no temporary file left beside them
    EXPECT_TRUE(f.path().filename() == "runs.txt" || f.path().filename() == "pelimar" ||
                f.path().filename() == "other.log" || f.path().filename() == "other.reading")
        << f.path();
}

// A records folder on a disk that is full: each record that cannot be written is one line
// with the system's reason and exit 1, and each is whole or not there: an old record as it
// was, no new one, no temporary file.
TEST(RecordPagesOnAFullDisk, LeavesEachRecordWholeOrNotThere) {
  const platform::testing::SmallDisk disk(platform::testing::SmallDisk::Kind::tmpfs, 256);
  if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
  const fs::path& dir = disk.path();
  std::ofstream(dir / "runs.txt") << "menu pelimar 0 7\\n8\\n\nold pelimar 0 8\\n\n";
  ASSERT_EQ(records::write_lines((dir / "old.log").string(), {"an old record"}), "");
  ASSERT_EQ(disk.fill(), "");
  const ChildRun r = platform::testing::finish_child(platform::testing::start_in_child(
      [&] { return records::record_pages(dir.string(), {}, stdout, stderr); }));
  ASSERT_FALSE(r.hung);
  EXPECT_EQ(r.code, 1) << r.output;
  const std::string full = std::strerror(ENOSPC);
  EXPECT_EQ(r.err, "record-pages: 'menu': cannot write '" + (dir / "menu.log").string() + "': " + full + "\n" +
                       "record-pages: 'old': cannot write '" + (dir / "old.log").string() + "': " + full + "\n");
  EXPECT_EQ(records::read_record((dir / "old.log").string()).lines, std::vector<std::string>{"an old record"});
  EXPECT_EQ(disk.names(), (std::vector<std::string>{"old.log", "runs.txt"}));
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

// A record-pages run on the folder in a child process, set up as record-pages' main sets it up
// (with `ignored` ignored by its caller first, and no core file), held at its first write to
// a file of pelimar/ that is no record, its temporary file; false if it wrote none. Then
// `sig` is sent and the write let go on.
ChildRun signalled_at_write(const fs::path& dir, int sig, int ignored = 0) {
  const platform::testing::Child child = platform::testing::start_in_child([&] {
    const rlimit no_core{0, 0};
    if (setrlimit(RLIMIT_CORE, &no_core) != 0 || (ignored != 0 && signal(ignored, SIG_IGN) == SIG_ERR) ||
        !platform::testing::let_parent_trace())
      return 125;
    records::prepare_process();
    return records::record_pages(dir.string(), {}, stdout, stderr);
  });
  if (!platform::testing::take_child(child.pid)) return platform::testing::finish_child(child);
  const std::string folder = (dir / "pelimar").string() + "/";
  const bool caught = platform::testing::stop_at_write(child.pid, [&](const std::string& path) {
    return path.starts_with(folder) && !path.ends_with(".log");  // the record under its temporary name
  });
  if (caught) kill(child.pid, sig);
  platform::testing::let_go(child.pid);
  ChildRun r = platform::testing::finish_child(child);
  if (!caught) r.output = "(no write to a temporary file) " + r.output;
  return r;
}

// Each signal that ends a process by default and can be caught, while a record is being
// written: the run ends by that signal (or as the handler this process had for it before ends
// it: a sanitizer's), and leaves no file under a temporary name and the old record whole. One
// its caller ignored stays ignored: the run goes on and writes its record.
TEST_F(RecordPages, EndedByASignalWhileWritingLeavesNothingBehind) {
  const platform::testing::HangGuard guard("a record-pages run signalled while it writes");
  write_run_list(kRun);
  const std::string record = dir_.file("pelimar/menu.log");
  // Every signal but those no handler catches, those that stop a process or are ignored by
  // default, and those the tools ignore themselves (a write fails instead: one line, exit 1).
  const std::set<int> not_ending = {SIGKILL, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD,
                                    SIGURG,  SIGWINCH, SIGCONT, SIGPIPE, SIGXFSZ};
  std::vector<int> sigs;
  for (int sig = 1; sig < 32; ++sig)
    if (!not_ending.contains(sig)) sigs.push_back(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigs.push_back(sig);
  EXPECT_EQ(sigs, platform::ending_signals());
  sigs.push_back(-SIGHUP);  // SIGHUP, ignored by the caller
  for (const int signed_sig : sigs) {
    const int sig = std::abs(signed_sig);
    const bool ignored = signed_sig < 0;
    SCOPED_TRACE(std::string(strsignal(sig)) + (ignored ? ", ignored by the caller" : ""));
    ASSERT_EQ(records::write_lines(record, {"an old record"}), "");  // so that it is written anew
    const ChildRun r = signalled_at_write(dir_.path(), sig, ignored ? sig : 0);
    ASSERT_EQ(r.output.find("(no write"), std::string::npos) << r.output;
    EXPECT_EQ(new_names(dir_.path(), {"runs.txt", "pelimar", "pelimar/menu.log", "pelimar/menu.reading"}),
              std::vector<std::string>{});
    if (ignored) {
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_NE(records::read_record(record).lines, std::vector<std::string>{"an old record"});
      continue;
    }
    struct sigaction here {};
    ASSERT_EQ(sigaction(sig, nullptr, &here), 0);
    if (here.sa_handler == SIG_DFL) EXPECT_EQ(r.signal, sig) << r.output;
    else EXPECT_TRUE(r.signal == sig || r.code != 0) << r.output;
    EXPECT_EQ(records::read_record(record).lines, std::vector<std::string>{"an old record"});
  }
}

// A temporary file left by a run that could not remove it (ended by SIGKILL) is removed by the
// next run, with one line; not while another run holds the folder, whose file it could be.
TEST_F(RecordPages, RemovesATemporaryFileLeftByARunThatCouldNotWithOneLine) {
  const platform::testing::HangGuard guard("a record-pages run killed while it writes");
  // A name, and one as long as a record's may be, cut to fit in its temporary name.
  for (const std::string& name : {std::string("pelimar/menu"), "pelimar/" + std::string(247, 'l')}) {
    SCOPED_TRACE(name.size());
    for (const auto& f : fs::directory_iterator(dir_.path())) fs::remove_all(f.path());
    write_run_list(name + " pelimar 0 7\\n8\\n\n");
    const std::string log = name + ".log";
    ASSERT_EQ(records::write_lines(dir_.file(log), {"an old record"}), "");
    const ChildRun killed = signalled_at_write(dir_.path(), SIGKILL);
    ASSERT_EQ(killed.signal, SIGKILL) << killed.output;
    const std::set<std::string> kept = {"runs.txt", "pelimar", log, name + ".reading"};
    const std::vector<std::string> left = new_names(dir_.path(), kept);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_TRUE(platform::is_temporary_name_of(fs::path(left[0]).filename().native(), dir_.file(log))) << left[0];
    std::ofstream(dir_.path() / "pelimar/.notes") << "not a temporary file\n";

    {  // another run holds the folder
      const int held = open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_EQ(flock(held, LOCK_SH), 0);
      const ChildRun r = record();
      close(held);
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(r.out.find("removed '"), std::string::npos) << r.out;
      EXPECT_TRUE(fs::exists(dir_.path() / left[0]));
    }
    const ChildRun r = record();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "removed " + platform::quoted(left[0]) + ", a temporary file left by a run that could not finish\n"
                     "1 runs played, 0 records written\n");
    EXPECT_EQ(new_names(dir_.path(), kept), std::vector<std::string>{"pelimar/.notes"});
  }
}

// Only a file under the temporary name of a record of the run list, beside that record, is
// taken for one left by a run: every other file in the folder is someone else's and stays,
// whatever it looks like.
TEST_F(RecordPages, RemovesNoFileButATemporaryFileOfItsRecords) {
  write_run_list(kRun + "\nother pelimar 0 8\\n\n");
  const struct {
    const char* name;
    bool removed;
  } cases[] = {
      {".other.log.record-pages-x0Y1z9", true},  // removed in the order of their paths
      {"pelimar/.menu.log.record-pages-Ab12Cd", true},
      {".keep.README", false},
      {".notes.abcdef", false},
      {"pelimar/.menu.log.abcdef", false},               // without the mark
      {"pelimar/.menu.log.record-pages-Ab12C", false},   // five picked
      {"pelimar/.menu.log.record-pages-Ab12Cde", false}, // seven
      {"pelimar/.menu.log.record-pages-Ab-2Cd", false},  // not letters and digits
      {"pelimar/menu.log.record-pages-Ab12Cd", false},   // no dot first
      {"pelimar/.menu.record-pages-Ab12Cd", false},      // the name without .log
      {"pelimar/.gone.log.record-pages-Ab12Cd", false},  // no run's record
      {".menu.log.record-pages-Ab12Cd", false},          // not beside pelimar/menu.log
      {"pelimar/.other.log.record-pages-Ab12Cd", false}, // not beside other.log
  };
  std::set<std::string> there = {"runs.txt", "pelimar", "pelimar/menu.log", "other.log", "pelimar/menu.reading",
                                 "other.reading"};
  std::string removed;
  fs::create_directory(dir_.path() / "pelimar");
  for (const auto& c : cases) {
    dir_.write(c.name, "someone's\n");
    if (c.removed) removed += "removed '" + std::string(c.name) + "', a temporary file left by a run that could not finish\n";
    else there.insert(c.name);
  }
  fs::create_directory(dir_.path() / "pelimar/.menu.log.record-pages-Qq12Cd");  // a folder
  there.insert("pelimar/.menu.log.record-pages-Qq12Cd");
  const ChildRun r = record();
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with(removed + "pelimar/menu: new record, ")) << r.out;
  EXPECT_EQ(new_names(dir_.path(), there), std::vector<std::string>{});
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir_.path() / c.name), !c.removed) << c.name;
}

// The first record of a folder that is not there yet: the folders it makes for it are removed
// again when the record cannot be written or a signal ends the run while it writes, and only
// those it made.
TEST_F(RecordPages, LeavesNoFolderItMadeEmptyWhenItCannotFinishARecord) {
  const platform::testing::HangGuard guard("a record-pages run signalled at the first record of a folder");
  const struct {
    const char* what;
    std::string name;
    std::vector<std::string> folders;  // there before
    int sig;                           // sent at its write; 0: the write fails, past the file size limit
  } cases[] = {
      {"a signal", "pelimar/menu", {}, SIGTERM},
      {"a signal, folders to make in a new one", "pelimar/deep/er/menu", {}, SIGHUP},
      {"a signal, a folder there", "pelimar/deep/menu", {"pelimar"}, SIGINT},
      {"a failed write", "pelimar/deep/menu", {}, 0},
      {"a failed write, a folder there", "pelimar/deep/menu", {"pelimar"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : fs::directory_iterator(dir_.path())) fs::remove_all(f.path());
    write_run_list(c.name + " pelimar 0 7\\n8\\n\n");
    std::set<std::string> there = {"runs.txt"};
    for (const std::string& f : c.folders) fs::create_directory(dir_.path() / *there.insert(f).first);
    ChildRun r;
    if (c.sig != 0) {
      r = signalled_at_write(dir_.path(), c.sig);
      ASSERT_EQ(r.output.find("(no write"), std::string::npos) << r.output;
      struct sigaction here {};
      ASSERT_EQ(sigaction(c.sig, nullptr, &here), 0);
      if (here.sa_handler == SIG_DFL) EXPECT_EQ(r.signal, c.sig) << r.output;
      else EXPECT_TRUE(r.signal == c.sig || r.code != 0) << r.output;
    } else {
      r = platform::testing::finish_child(platform::testing::start_in_child([&] {
        const rlimit small{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 125;
        records::prepare_process();
        return records::record_pages(dir_.path().string(), {}, stdout, stderr);
      }));
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, in_dir("record-pages: '" + c.name + "': cannot write 'DIR/" + c.name + ".log': ") +
                           std::strerror(EFBIG) + "\n");
    }
    EXPECT_EQ(new_names(dir_.path(), there), std::vector<std::string>{});
  }
}

}  // namespace
