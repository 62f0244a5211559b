// lesson-replay's files named on its command line, written as the shell's `>` writes them: a
// stream the shell set up (`>>` through /dev/stdout) is appended to, a size limit is one line
// and exit 1 with no half file, a name leading to a closed stdout is refused, the link kept,
// and two of --log, --png and --reading naming one file, or the file its standard output or error goes to, are
// refused before anything is written, by any path (mount points, another process's
// descriptors). A run ended by a signal while it writes leaves no file. A run keeps only what
// it writes, and one that runs out of memory says so in one line. Most runs go through
// /bin/sh, which sets up the redirections and limits.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/kcmp.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/write_all.h"
#include "platform/testing/case_folding_disk.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/reached_the_stream.h"
#include "platform/testing/sanitizer.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/child_run.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::ChildRun;
using platform::testing::reached_the_stream;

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

// Sets a seccomp filter on this process and what it runs that refuses kcmp(2) with EPERM,
// as a container runtime's rules commonly do; whether kcmp is then refused.
bool refuse_kcmp() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_kcmp, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return false;
  const pid_t self = getpid();
  return syscall(SYS_kcmp, self, self, KCMP_FILE, 1, 1) < 0 && errno == EPERM;
}

// Runs `script` in /bin/sh with lesson-replay as $0, then `args` as $1...
ChildRun shell(const std::string& script, const std::vector<std::string>& args) {
  std::vector<std::string> command = {"/bin/sh", "-c", script, LESSON_REPLAY};
  command.insert(command.end(), args.begin(), args.end());
  return platform::testing::run_child(command, {});
}

// The log of the run the cases make, written to a plain file.
std::string plain_log() {
  const Folder folder;
  const ChildRun r = platform::testing::run_child(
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
      // another descriptor that is stdout's own open, not another open of its file
      {R"({ echo EARLIER; "$0" pelimar --keys "$2" --log /dev/fd/3 3>&1; } >> "$1")",
       "EARLIER\n" + log + "state=waiting\n", 0},
      {R"({ echo EARLIER; "$0" pelimar --keys "$2" --log /dev/stderr 2>&1; } >> "$1")",
       "EARLIER\n" + log + "state=waiting\n", 0},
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
  } cases[] = {{"--log", false}, {"--log", true}, {"--png", false}, {"--png", true}, {"--reading", false}, {"--reading", true}};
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

// The keys of a run whose log is some 8.9 MB, more than any small disk here holds, its
// picture some 55 KB.
std::string many_keys() {
  std::string keys = "1\\n1\\n";
  for (int i = 0; i < 1500; ++i) keys += "2\\n";
  return keys;
}

// The log of many_keys(), written to a plain file.
std::string many_keys_log() {
  const Folder folder;
  const ChildRun r = platform::testing::run_child(
      {LESSON_REPLAY, "pelimar", "--keys", many_keys(), "--log", (folder.path() / "many.log").string()}, {});
  EXPECT_EQ(r.code, 0) << r.output;
  return contents(folder.path() / "many.log");
}

// The file systems on images of the disks here: ext4 keeps fine times; ext2, ext3 and ext4
// with small inodes whole seconds, too coarse to show each write. A run's bytes are taken back
// on each all the same.
constexpr std::pair<platform::testing::SmallDisk::Kind, const char*> kImageDisks[] = {
    {platform::testing::SmallDisk::Kind::ext4, "ext4"},
    {platform::testing::SmallDisk::Kind::ext2, "ext2"},
    {platform::testing::SmallDisk::Kind::ext3, "ext3"},
    {platform::testing::SmallDisk::Kind::ext4_small_inodes, "ext4 with small inodes"},
};

// A disk that fills while the run writes, or was full before: one line naming the system's
// reason (and no other writer), exit 1, and no half file: no file where there was none, an
// empty one where one was. A stream the run was handed is left as it is, given nothing more,
// its line counting the run's bytes that reached it. On a tmpfs and on images of 4 MiB, the
// picture's left a little room there.
TEST(OutputFile, ADiskThatFillsIsOneLineAndNoHalfFile) {
  using platform::testing::SmallDisk;
  const std::string keys = many_keys();
  const std::string log = many_keys_log();
  const char* const named = R"(exec "$0" pelimar --keys "$1" "$2" "$3")";
  const char* const appended = R"(exec "$0" pelimar --keys "$1" "$2" /dev/stdout >> "$3")";
  struct Case {
    std::string what;
    const char* script;  // $1 the keys, $2 the option, $3 the file on the disk
    const char* option;
    std::size_t kib;
    bool full;                         // the disk full before the run
    std::optional<std::string> old;    // the file there before, if any
    std::optional<std::string> after;  // what is there after, if anything
    SmallDisk::Kind kind = SmallDisk::Kind::tmpfs;
    std::size_t room = 0;  // KiB left on a full disk
  };
  std::vector<Case> cases = {
      {"a log on 1 MiB", named, "--log", 1024, false, std::nullopt, std::nullopt},
      {"a log over a file on 1 MiB", named, "--log", 1024, false, "an earlier file\n", ""},
      {"a picture on 32 KiB", named, "--png", 32, false, std::nullopt, std::nullopt},
      {"a log on a full disk", named, "--log", 256, true, std::nullopt, std::nullopt},
      {"a picture over a file on a full disk", named, "--png", 256, true, "an earlier file\n", ""},
      {"a log to stdout appending on 1 MiB", appended, "--log", 1024, false, "EARLIER\n", "EARLIER\n"},
      {"a picture to stdout appending on a full disk", appended, "--png", 256, true, "EARLIER\n", "EARLIER\n"},
  };
  for (const auto& [kind, name] : kImageDisks) {
    const std::string on = std::string(" on 4 MiB of ") + name;
    cases.push_back({"a log" + on, named, "--log", 4096, false, std::nullopt, std::nullopt, kind});
    cases.push_back({"a log over a file" + on, named, "--log", 4096, false, "an earlier file\n", "", kind});
    cases.push_back({"a log to stdout appending" + on, appended, "--log", 4096, false, "EARLIER\n", "EARLIER\n", kind});
    cases.push_back({"a picture" + on, named, "--png", 4096, true, std::nullopt, std::nullopt, kind, 40});
    cases.push_back({"a picture over a file" + on, named, "--png", 4096, true, "an earlier file\n", "", kind, 40});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SmallDisk disk(c.kind, c.kib);
    if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
    const fs::path out = disk.path() / "out";
    if (c.old) {
      std::ofstream(out) << *c.old;
    }
    if (c.full) {
      ASSERT_EQ(disk.fill(c.room), "");
    }
    const ChildRun r = shell(c.script, {keys, c.option, out.string()});
    const bool to_stdout = c.script == appended;
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.code, 1) << r.output;
    const std::string now = contents(out);
    if (to_stdout) {  // what it held, then the head of the log or picture: as many bytes as the line says
      const std::string whole = c.option == std::string("--log") ? log : "\x89PNG";
      EXPECT_TRUE(now.starts_with(*c.after)) << now.substr(0, 80);
      EXPECT_EQ(parting(now.substr(c.after->size(), whole.size()), whole.substr(0, now.size() - c.after->size())), "");
      EXPECT_EQ(r.err, "lesson-replay: cannot write '/dev/stdout': No space left on device" +
                           reached_the_stream(now.size() - c.after->size()) + "\n");
    } else {
      EXPECT_EQ(r.err, "lesson-replay: cannot write '" + out.string() + "': No space left on device\n");
      if (c.after) {
        EXPECT_EQ(parting(now, *c.after), "");
      }
    }
    EXPECT_EQ(r.out, to_stdout ? "" : "state=waiting\n");
    EXPECT_EQ(disk.names(), c.after ? std::vector<std::string>{"out"} : std::vector<std::string>{});
  }
}

// Another process writing to the file the run writes its log to, while the run writes it, on
// a disk that then fills: every byte the other wrote is kept. The other opens the file itself,
// which no lease of the run's lets pass unseen: it writes over the run's first bytes without
// changing the file's size, on each disk whatever its times, and the run's line says the file
// was left, and why. The run is held at its second write of the log while the other writes. A
// stream the run was handed is never cut back: the other appends to it, or writes at the place
// the run's bytes are to go, as the run starts its write, and the line counts the run's bytes.
TEST(OutputFile, AnotherProcesssBytesOnADiskThatFillsAreKept) {
  using platform::testing::SmallDisk;
  const std::string keys = many_keys();
  const auto append = [](const fs::path& f) {
    std::ofstream other(f, std::ios::app);
    other << "LATER\n";
    other.close();
    return !other.fail();
  };
  const auto write_over = [](const fs::path& f) {  // at the run's bytes' 9th to 16th
    const int fd = open(f.c_str(), O_WRONLY | O_CLOEXEC);
    const bool wrote = fd >= 0 && pwrite(fd, "OTHER!!\n", 8, 8) == 8;
    return close(fd) == 0 && wrote;
  };
  const std::string opened = " (left as it is: another process opened it during the write)";
  struct Case {
    const char* what;
    bool stream;                       // the log appended to stdout; else named, as a new or old file
    std::optional<std::string> old;    // the file there before, if any
    bool (*other)(const fs::path&);
    const std::string& left;  // for a named file
  };
  const Case cases[] = {
      {"a stream, another appending", true, "EARLIER\n", +append, opened},
      {"a stream, another writing where the run's bytes go", true, "EARLIER\n", +write_over, opened},
      {"a new file, another writing over it", false, std::nullopt, +write_over, opened},
      {"an old file, another writing over it", false, "an earlier file\n", +write_over, opened},
  };
  // Every case on a tmpfs and ext4; one on each disk whose times are whole seconds.
  std::vector<std::pair<SmallDisk::Kind, const char*>> disks = {{SmallDisk::Kind::tmpfs, "a tmpfs"}};
  disks.insert(disks.end(), std::begin(kImageDisks), std::end(kImageDisks));
  const auto every_case = [](SmallDisk::Kind kind) {
    return kind == SmallDisk::Kind::tmpfs || kind == SmallDisk::Kind::ext4;
  };
  // One bound for each run, all made before any child is forked (a guard's thread starting
  // as a child forks can leave it a sanitizer's lock that is never let go).
  std::size_t runs = 0;
  for (const auto& disk : disks) runs += every_case(disk.first) ? std::size(cases) : 1;
  const platform::testing::HangGuard guard("lesson-replay held while another process writes to its log",
                                           platform::testing::kHangBound * static_cast<int>(runs));
  for (const auto& [kind, name] : disks) {
    for (const Case& c : every_case(kind) ? std::span(cases) : std::span(cases).subspan(2, 1)) {
      SCOPED_TRACE(std::string(c.what) + " on " + name);
      const SmallDisk disk(kind, 4096);
      if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
      const fs::path f = disk.path() / "all.log";
      if (c.old) {
        std::ofstream(f) << *c.old;
      }
      const std::string log = c.stream ? "/dev/stdout" : f.string();
      const platform::testing::Child child = platform::testing::start_in_child([&] {
        if (c.stream) {
          const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
          if (fd < 0 || dup2(fd, 1) < 0) return 125;
          close(fd);
        }
        if (!platform::testing::let_parent_trace()) return 125;
        execl(LESSON_REPLAY, LESSON_REPLAY, "pelimar", "--keys", keys.c_str(), "--log", log.c_str(), nullptr);
        return 127;
      });
      ASSERT_TRUE(platform::testing::take_child(child.pid));
      const bool held = platform::testing::stop_at_write(
          child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); },
          c.stream ? 1 : 2);
      const bool wrote = held && platform::testing::write_as_another_process(child.pid, f, [&] { return c.other(f); });
      platform::testing::let_go(child.pid);
      const ChildRun r = platform::testing::finish_child(child);
      ASSERT_TRUE(held) << "no write of the log to hold: " << r.output;
      EXPECT_TRUE(wrote);
      EXPECT_EQ(r.signal, 0) << r.output;
      EXPECT_EQ(r.code, 1) << r.output;
      const std::string now = contents(f);
      const std::string others = c.other == +append ? "LATER\n" : "OTHER!!\n";
      if (c.stream) {  // what it held, the other's bytes, then the run's
        EXPECT_EQ(now.substr(0, 8 + others.size()), "EARLIER\n" + others);
        EXPECT_TRUE(now.substr(8 + others.size()).starts_with("fill ")) << now.substr(0, 80);
        EXPECT_EQ(r.err, "lesson-replay: cannot write '/dev/stdout': No space left on device" +
                             reached_the_stream(now.size() - 8 - others.size()) + "\n");
      } else {
        EXPECT_EQ(now.substr(8, 8), others);
        EXPECT_EQ(r.err, "lesson-replay: cannot write '" + log + "': No space left on device" + c.left + "\n");
      }
    }
  }
}

// A stream on a disk that fills, on a tmpfs and on ext4, written where the system refuses to
// compare opens (kcmp, which container runtimes' seccomp rules commonly refuse) as where it
// does not: the stream is left as it is either way, its line counting the run's bytes; the run
// looks at no other process to tell.
TEST(OutputFile, AStreamOnADiskThatFillsIsLeftAndCountedWhereOpensCannotBeCompared) {
  using platform::testing::SmallDisk;
  const std::string keys = many_keys();
  for (const SmallDisk::Kind kind : {SmallDisk::Kind::tmpfs, SmallDisk::Kind::ext4}) {
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(std::string(kind == SmallDisk::Kind::tmpfs ? "a tmpfs" : "ext4") +
                   (refused ? ", kcmp refused" : ""));
      const SmallDisk disk(kind, 1024);
      if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
      const fs::path f = disk.path() / "all.log";
      std::ofstream(f) << "EARLIER\n";
      const platform::testing::Child child = platform::testing::start_in_child([&] {
        if (refused && !refuse_kcmp()) return 125;
        execl("/bin/sh", "/bin/sh", "-c", R"(exec "$0" pelimar --keys "$1" --log /dev/stdout >> "$2")", LESSON_REPLAY,
              keys.c_str(), f.c_str(), nullptr);
        return 127;
      });
      const ChildRun r = platform::testing::finish_child(child);
      ASSERT_FALSE(r.hung) << r.output;
      ASSERT_NE(r.code, 125) << "no seccomp filter could be set";
      EXPECT_EQ(r.code, 1) << r.output;
      const std::string now = contents(f);
      EXPECT_TRUE(now.starts_with("EARLIER\nfill ")) << now.substr(0, 80);
      EXPECT_EQ(r.err, "lesson-replay: cannot write '/dev/stdout': No space left on device" +
                           reached_the_stream(now.size() - 8) + "\n");
    }
  }
}

// A second appender whose open of the stream came before the run, appending a numbered line
// every 0.2 ms all through it, on a disk that fills at one of several sizes: the run leaves the
// stream as it is, its line counting the run's bytes (all that the appender did not write), and
// not one of the lines the other wrote is lost, wherever they fell among the run's bytes.
TEST(OutputFile, AnAppenderOpenBeforeTheRunLosesNoLine) {
  using platform::testing::SmallDisk;
  const platform::testing::HangGuard guard("lesson-replay writing beside another appender");
  const std::string keys = many_keys();
  for (const std::size_t room : {300, 1200, 2400}) {  // KiB left free before the run
    SCOPED_TRACE(std::to_string(room) + " KiB free");
    const SmallDisk disk(SmallDisk::Kind::ext4, 4096);
    if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
    const fs::path f = disk.path() / "all.log";
    std::ofstream(f) << "EARLIER\n";
    ASSERT_EQ(disk.fill(room), "");
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    const int appending = open(f.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    // The appender: until `stop` closes, appends; then names on its stdout how many bytes it
    // wrote in all, on a line of its own, and each line it wrote whole.
    platform::testing::Child appender = platform::testing::start_in_child([&] {
      close(stop[1]);
      std::string kept;
      std::size_t bytes = 0;
      for (int n = 0;; ++n) {
        pollfd p{stop[0], POLLIN, 0};
        if (poll(&p, 1, 0) != 0) break;
        const std::string line = "other " + std::to_string(n) + "\n";
        const ssize_t wrote = write(appending, line.data(), line.size());
        if (wrote == static_cast<ssize_t>(line.size())) kept += line;
        bytes += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
        usleep(200);
      }
      return platform::write_all(1, std::to_string(bytes) + "\n" + kept) ? 0 : 1;
    });
    close(stop[0]);
    close(appending);
    const ChildRun r = shell(R"(exec "$0" pelimar --keys "$1" --log /dev/stdout >> "$2")", {keys, f.string()});
    close(stop[1]);
    const ChildRun other = platform::testing::finish_child(appender);
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_EQ(other.code, 0) << other.output;
    const std::size_t others = std::stoul(other.out);
    const std::string now = contents(f);
    EXPECT_TRUE(now.starts_with("EARLIER\n")) << now.substr(0, 80);
    ASSERT_GE(now.size(), 8 + others);
    EXPECT_EQ(r.err, "lesson-replay: cannot write '/dev/stdout': No space left on device" +
                         reached_the_stream(now.size() - 8 - others) + "\n");
    std::size_t at = 0, lines = 0;
    for (std::size_t from = other.out.find('\n') + 1, end; (end = other.out.find('\n', from)) != std::string::npos;
         from = end + 1, ++lines) {
      const std::string line = other.out.substr(from, end + 1 - from);
      at = now.find(line, at);
      ASSERT_NE(at, std::string::npos) << "lost: " << line;
    }
    EXPECT_GT(lines, 0U);
  }
}

// A run's lease keeps no other open of its file waiting once the run has ended or stopped.
// Killed (SIGKILL) while it writes its log, it leaves no lease: not on a file of its own open,
// nor on a stream it shares with another process (here the test, which holds the open it hands
// on, as a shell's `exec 3>>f` does): it takes none on a stream. Stopped by Ctrl-Z (SIGTSTP) in its
// write, it has given its lease up, and goes on when continued. Each time an open that would
// wait for a lease is made at once.
TEST(OutputFile, NoLeaseOutlivesAKilledOrStoppedRun) {
  const platform::testing::HangGuard guard("lesson-replay killed or stopped while it writes its log");
  const std::string log_text = plain_log();
  struct Case {
    const char* what;
    int sig;
    bool stream;  // the log appended to stdout; else named
    bool shared;  // the stream's open is the test's too
  } cases[] = {
      {"killed writing its own file", SIGKILL, false, false},
      {"killed writing its own stream", SIGKILL, true, false},
      {"killed writing a stream it shares", SIGKILL, true, true},
      {"stopped writing its own file", SIGTSTP, false, false},
      {"stopped writing its own stream", SIGTSTP, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folder folder;
    const fs::path f = folder.path() / "out.log";
    folder.write("out.log", "EARLIER\n");
    const int shared = c.shared ? open(f.c_str(), O_WRONLY | O_APPEND) : -1;  // handed on to the child
    const std::string log = c.stream ? "/dev/stdout" : f.string();
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      const int fd = c.shared ? shared : c.stream ? open(f.c_str(), O_WRONLY | O_APPEND) : 1;
      if (fd < 0 || dup2(fd, 1) < 0) return 125;
      if (fd != 1) close(fd);
      // As a shell with job control starts a program: in a job of its own, which a stop stops
      // (the kernel drops one sent to a group that no parent in its session looks after).
      signal(SIGTSTP, SIG_DFL);
      if (setpgid(0, 0) != 0) return 125;
      if (!platform::testing::let_parent_trace()) return 125;
      execl(LESSON_REPLAY, LESSON_REPLAY, "pelimar", "--keys", kKeys.c_str(), "--log", log.c_str(), nullptr);
      return 127;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const bool held = platform::testing::stop_at_write(
        child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); });
    if (held) kill(child.pid, c.sig);
    platform::testing::let_go(child.pid);
    bool stopped = false;
    if (held && c.sig == SIGTSTP) {
      int status = 0;
      stopped = waitpid(child.pid, &status, WUNTRACED) == child.pid && WIFSTOPPED(status);
    }
    if (held && c.sig == SIGKILL) {
      int status = 0;  // the child's end, before the look; finish_child finds it reaped
      EXPECT_EQ(waitpid(child.pid, &status, 0), child.pid);
    }
    const int look = open(f.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int error = errno;
    if (look >= 0) close(look);
    if (shared >= 0) close(shared);
    if (stopped) kill(child.pid, SIGCONT);
    const ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "no write to the log: " << r.output;
    EXPECT_GE(look, 0) << "an open of the file waits for a lease: " << std::strerror(error);
    if (c.sig == SIGTSTP) {
      EXPECT_TRUE(stopped);
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_EQ(parting(contents(f), c.stream ? "EARLIER\n" + log_text + "state=waiting\n" : log_text), "");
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
// line and exit 2, nothing run or written; two files are written as asked, names that differ
// only by case too, as this folder, which does not fold case, holds them.
TEST(OutputFile, LogAndPngNamingOneFileAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* script;  // $1 the keys, $2 a folder holding "x"
    bool refused;
    std::string log = "";  // where not refused: the files then written
    std::string png = "";
  } cases[] = {
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/x")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/./../${2##*/}/x")", true},
      {R"(ln -s x "$2/l" && "$0" pelimar --keys "$1" --log "$2/l" --png "$2/x")", true},
      {R"(ln "$2/x" "$2/h" && "$0" pelimar --keys "$1" --log "$2/x" --png "$2/h")", true},
      {R"("$0" pelimar --keys "$1" --log /dev/fd/3 --png "$2/x" 3>> "$2/x")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png /dev/stdout >> "$2/x")", true},
      {R"(ln -s y "$2/a" && ln -s y "$2/b" && "$0" pelimar --keys "$1" --log "$2/a" --png "$2/b")", true},
      // the reading beside either
      {R"("$0" pelimar --keys "$1" --log "$2/x" --reading "$2/x")", true},
      {R"(ln -s x "$2/l" && "$0" pelimar --keys "$1" --png "$2/l" --reading "$2/x")", true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/y" --reading "$2/X")", false, "x", "y"},
      // the pipe of stdout, held by a child process too, named through its descriptor
      {R"(sleep 600 & "$0" pelimar --keys "$1" --log /proc/$!/fd/1 --png /dev/stdout; c=$?; kill $!; exit $c)", true},
      {R"(sleep 600 & "$0" pelimar --keys "$1" --log /proc/$!/fd/1 --png /proc/$$/fd/1; c=$?; kill $!; exit $c)",
       true},
      {R"("$0" pelimar --keys "$1" --log "$2/x" --png "$2/y")", false, "x", "y"},
      // names that differ only by case: two files in a folder that does not fold case
      {R"("$0" pelimar --keys "$1" --log "$2/X" --png "$2/x")", false, "X", "x"},
      {R"("$0" pelimar --keys "$1" --log "$2/OUT.LOG" --png "$2/out.log")", false, "OUT.LOG", "out.log"},
      {R"(mkdir "$2/a" "$2/A" && "$0" pelimar --keys "$1" --log "$2/a/n" --png "$2/A/n")", false, "a/n", "A/n"},
      // names too long to ask the folder with: two names, whatever their length
      {R"(x=$(printf '%0250d' 0 | tr 0 x) && "$0" pelimar --keys "$1" --log "$2/$x.log" --png "$2/short.png")", false,
       std::string(250, 'x') + ".log", "short.png"},
      {R"(x=$(printf '%0250d' 0 | tr 0 x) && "$0" pelimar --keys "$1" --log "$2/$x.log" --png "$2/$x.png")", false,
       std::string(250, 'x') + ".log", std::string(250, 'x') + ".png"},
  };
  const std::string log = plain_log();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Folder folder;
    folder.write("x", "kept\n");
    const std::vector<std::string> before = folder.names();
    const ChildRun r = shell(c.script, {kKeys, folder.path().string()});
    ASSERT_FALSE(r.hung) << r.output;
    if (!c.refused) {
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_EQ(parting(contents(folder.path() / c.log), log), "");
      EXPECT_TRUE(contents(folder.path() / c.png).starts_with("\x89PNG"));
      continue;
    }
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_TRUE(r.err.starts_with("lesson-replay: --") && r.err.ends_with("' name one file: each needs its own\n") &&
                std::count(r.err.begin(), r.err.end(), '\n') == 1)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(contents(folder.path() / "x"), "kept\n");
    std::vector<std::string> after = folder.names();
    std::erase_if(after, [](const std::string& n) { return n == "l" || n == "h" || n == "a" || n == "b"; });
    EXPECT_EQ(after, before);
  }
}

// A file written through a name of its own, or through another descriptor that is another
// open of it, while the run prints to it as its standard output or error: each would write
// over the other (the state line over the log's head). Refused with one line and exit 2,
// nothing run or written; the stream's own open is written to as the stream (above), and
// another file is written as asked, one whose name differs only by case too, as this folder,
// which does not fold case, holds it.
TEST(OutputFile, AFileThatIsStandardOutputOrErrorIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* script;  // $1 the keys, $2 a folder holding "x" ("kept"), $3 the option
    std::string named;   // the file named or, not refused, written, in the folder; empty: a descriptor refused
    const char* stream;  // empty: not refused
    const char* x;       // what "x" holds after (and the refusal, where standard error goes there)
    bool line_in_x = false;
  } cases[] = {
      {R"("$0" pelimar --keys "$1" "$3" "$2/x" > "$2/x")", "x", "standard output", ""},
      {R"("$0" pelimar --keys "$1" "$3" "$2/x" >> "$2/x")", "x", "standard output", "kept\n"},
      {R"(ln -s x "$2/l" && "$0" pelimar --keys "$1" "$3" "$2/l" >> "$2/x")", "l", "standard output", "kept\n"},
      {R"("$0" pelimar --keys "$1" "$3" "$2/x" 2>> "$2/x")", "x", "standard error", "kept\n", true},
      // the pipe of stdout, held by a child process too, named through its descriptor
      {R"(sleep 600 & "$0" pelimar --keys "$1" "$3" /proc/$!/fd/1; c=$?; kill $!; exit $c)", "", "standard output",
       "kept\n"},
      // a descriptor the run started with that is another open of the file a stream goes to
      {R"("$0" pelimar --keys "$1" "$3" /dev/fd/3 3>> "$2/x" >> "$2/x")", "", "standard output", "kept\n"},
      {R"("$0" pelimar --keys "$1" "$3" /dev/fd/3 3> "$2/x" > "$2/x")", "", "standard output", ""},
      {R"("$0" pelimar --keys "$1" "$3" /dev/stderr >> "$2/x" 2>> "$2/x")", "", "standard output", "kept\n", true},
      {R"("$0" pelimar --keys "$1" "$3" /dev/stdout >> "$2/x" 2>> "$2/x")", "", "standard error", "kept\n", true},
      {R"("$0" pelimar --keys "$1" "$3" /dev/stdin >> "$2/x" <> "$2/x")", "", "standard output", "kept\n"},
      {R"("$0" pelimar --keys "$1" "$3" "$2/y" >> "$2/x")", "y", "", "kept\nstate=waiting\n"},
      // names that differ only by case: two files in a folder that does not fold case
      {R"("$0" pelimar --keys "$1" "$3" "$2/X" >> "$2/x")", "X", "", "kept\nstate=waiting\n"},
      {R"("$0" pelimar --keys "$1" "$3" /dev/fd/3 3>> "$2/X" >> "$2/x")", "X", "", "kept\nstate=waiting\n"},
  };
  for (const char* option : {"--log", "--png", "--reading"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.script) + " with " + option);
      const Folder folder;
      folder.write("x", "kept\n");
      const ChildRun r = shell(c.script, {kKeys, folder.path().string(), option});
      ASSERT_FALSE(r.hung) << r.output;
      const std::string x = contents(folder.path() / "x");
      const bool to_x = c.line_in_x;
      EXPECT_EQ(to_x ? x.substr(0, 5) : x, c.x);
      if (*c.stream == '\0') {
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_FALSE(contents(folder.path() / c.named).empty());
        continue;
      }
      EXPECT_EQ(r.code, 2) << r.output;
      const std::string named = c.named.empty() ? "" : (folder.path() / c.named).string();
      const std::string err = to_x ? x.substr(5) : r.err;
      EXPECT_TRUE(err.starts_with(std::string("lesson-replay: ") + option + " '" + named) &&
                  err.ends_with(std::string("' is the file ") + c.stream + " goes to: each needs its own\n") &&
                  std::count(err.begin(), err.end(), '\n') == 1)
          << err;
      EXPECT_EQ(r.out, "");
    }
    // A character device keeps nothing written to it, so both may go there.
    const ChildRun r = shell(R"("$0" pelimar --keys "$1" "$2" /dev/null > /dev/null)", {kKeys, option});
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
  }
}

// A folder mounted a second time at another place, unmounted at the end.
class BindMount {
 public:
  BindMount(const fs::path& folder, const fs::path& at) : at_(at) {
    fs::create_directories(folder);
    fs::create_directories(at);
    if (mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) refused_ = std::strerror(errno);
  }
  ~BindMount() {
    if (refused_.empty()) umount2(at_.c_str(), MNT_DETACH);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  const std::string& refused() const { return refused_; }

 private:
  fs::path at_;
  std::string refused_;
};

// A run of two names that may be one file: the script ($0 lesson-replay, $1 the keys, $2 a
// folder) and what the refusal's line ends with (empty: not refused).
struct OneFileCase {
  const char* script;
  const char* refusal;
};

// The end of a run of a case of two names that may be one file, its log named "n" in
// `folder`, which holds "x" ("kept"): refused before anything is written, with one line ending
// in `refusal`, "x" kept and "n" not made; or, where `refusal` is empty, run and both files
// written, the picture as `png`.
void expect_one_file_refused(const ChildRun& r, const char* refusal, const fs::path& folder, const fs::path& png) {
  ASSERT_FALSE(r.hung) << r.output;
  if (*refusal == '\0') {
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(contents(png).starts_with("\x89PNG"));
    EXPECT_FALSE(contents(folder / "n").empty());
    return;
  }
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_TRUE(r.err.starts_with("lesson-replay: --") && r.err.ends_with(refusal) &&
              std::count(r.err.begin(), r.err.end(), '\n') == 1)
      << r.err;
  EXPECT_EQ(contents(folder / "x"), "kept\n");
  EXPECT_FALSE(fs::exists(folder / "n"));
}

// Two mount points of one folder, "a" and "b" (a bind mount): one name through each is one
// file, whether it is there or not yet, and is refused as --log and --png naming one file, or
// as a file that is standard output.
TEST(OutputFile, NamesThroughTwoMountPointsOfOneFolderAreOneFile) {
  const Folder folder;
  const BindMount bound(folder.path() / "a", folder.path() / "b");
  if (!bound.refused().empty()) GTEST_SKIP() << "a folder cannot be mounted a second time here: " << bound.refused();
  const OneFileCase cases[] = {  // $2 the folder, whose "a/x" holds "kept"
      {R"("$0" pelimar --keys "$1" --log "$2/a/n" --png "$2/b/n")", "name one file: each needs its own\n"},
      {R"("$0" pelimar --keys "$1" --log "$2/a/x" --png "$2/b/x")", "name one file: each needs its own\n"},
      {R"("$0" pelimar --keys "$1" --log "$2/b/x" >> "$2/a/x")", "is the file standard output goes to: each needs its own\n"},
      {R"("$0" pelimar --keys "$1" --log "$2/a/n" --png "$2/b/m")", ""},
  };
  for (const OneFileCase& c : cases) {
    SCOPED_TRACE(c.script);
    std::error_code ignored;
    fs::remove(folder.path() / "a" / "n", ignored);
    fs::remove(folder.path() / "a" / "m", ignored);
    folder.write("a/x", "kept\n");
    const ChildRun r = shell(c.script, {kKeys, folder.path().string()});
    expect_one_file_refused(r, c.refusal, folder.path() / "a", folder.path() / "b" / "m");
  }
}

// Every name under `folder`, from it, in order.
std::vector<std::string> tree(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.push_back(e.path().lexically_relative(folder));
  std::sort(names.begin(), names.end());
  return names;
}

// On a folder that folds case (exFAT, served through FUSE, which gives each name of one file
// or folder an inode number of its own), two names that differ only by case, ASCII or not, are
// one file by the folder's own rule: refused as --log and --png naming one file, or as the
// file standard output goes to, whether the file is there or not yet; nothing is written, an
// old file keeps its bytes, and nothing is left of asking the folder.
TEST(OutputFile, NamesInOtherCaseOnAFolderThatFoldsCaseAreOneFile) {
  const platform::testing::CaseFoldingDisk disk;
  if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
  const char* const one = "name one file: each needs its own\n";
  const char* const stdout_file = "is the file standard output goes to: each needs its own\n";
  const OneFileCase cases[] = {  // $2 the disk's folder, whose "d/x" and "d/é" hold "kept", and "d/Ä" a folder
      {R"("$0" pelimar --keys "$1" --log "$2/d/OUT.LOG" --png "$2/d/out.log")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/d/X" --png "$2/d/x")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/D/n" --png "$2/d/N")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/d/X" >> "$2/d/x")", stdout_file},
      {R"("$0" pelimar --keys "$1" --log "$2/d/É.log" --png "$2/d/é.log")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/d/É" --png "$2/d/é")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/d/Ä/n" --png "$2/d/ä/n")", one},
      {R"("$0" pelimar --keys "$1" --log "$2/d/É" >> "$2/d/é")", stdout_file},
      {R"("$0" pelimar --keys "$1" --log "$2/d/n" --png "$2/D/m")", ""},
  };
  for (const OneFileCase& c : cases) {
    SCOPED_TRACE(c.script);
    const fs::path d = disk.path() / "d";
    std::error_code ignored;
    fs::remove_all(d, ignored);
    fs::create_directories(d / "Ä");
    std::ofstream(d / "x") << "kept\n";
    std::ofstream(d / "é") << "kept\n";
    const ChildRun r = shell(c.script, {kKeys, disk.path().string()});
    expect_one_file_refused(r, c.refusal, d, d / "m");
    EXPECT_EQ(contents(d / "é"), "kept\n");
    std::vector<std::string> made = {"x", "Ä", "é"};
    if (*c.refusal == '\0') made.insert(made.end(), {"m", "n"});
    std::sort(made.begin(), made.end());
    EXPECT_EQ(tree(d), made);
  }
}

// A run ended by a signal while it writes its log takes the log back as a failed write does
// (no file where there was none, an empty one where one was; a stream it was handed keeps the
// write it made) and ends by that signal, for signals that end a program by default and can be
// caught (platform::ending_signals; SIGSEGV sent, not a fault of its own). The run is held at
// its write of the log (ptrace) while the signal is sent.
TEST(OutputFile, ARunEndedByASignalWhileWritingLeavesNoHalfFile) {
  const platform::testing::HangGuard guard("lesson-replay signalled while it writes its log");
  const std::string log = plain_log();
  struct Case {
    int sig;
    std::optional<std::string> old;    // the file there before, if any
    bool to_stdout;                    // --log /dev/stdout, appending to the file
    std::optional<std::string> after;  // what is there after, if anything
  } cases[] = {
      {SIGINT, std::nullopt, false, std::nullopt},   {SIGTERM, std::nullopt, false, std::nullopt},
      {SIGHUP, std::nullopt, false, std::nullopt},   {SIGQUIT, std::nullopt, false, std::nullopt},
      {SIGSEGV, std::nullopt, false, std::nullopt},  {SIGALRM, std::nullopt, false, std::nullopt},
      {SIGUSR1, std::nullopt, false, std::nullopt},  {SIGRTMIN + 2, std::nullopt, false, std::nullopt},
      {SIGTERM, "old\n", false, ""},                 {SIGTERM, "EARLIER\n", true, "EARLIER\n" + log},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.old ? " over a file" : "") + (c.to_stdout ? " (a stream)" : ""));
    const Folder folder;
    const fs::path f = folder.path() / "out.log";
    if (c.old) folder.write("out.log", *c.old);
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      if (c.to_stdout) {
        const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
        if (fd < 0 || dup2(fd, 1) < 0) return 125;
        close(fd);
      }
      signal(c.sig, SIG_DFL);  // as a shell starts a program
      const rlimit no_core{0, 0};
      if (setrlimit(RLIMIT_CORE, &no_core) != 0 || !platform::testing::let_parent_trace()) return 125;
      const std::string log = c.to_stdout ? "/dev/stdout" : f.string();
      execl(LESSON_REPLAY, LESSON_REPLAY, "pelimar", "--keys", kKeys.c_str(), "--log", log.c_str(), nullptr);
      return 127;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const bool held = platform::testing::stop_at_write(
        child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); });
    if (held) kill(child.pid, c.sig);
    platform::testing::let_go(child.pid);
    const ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "no write to the log: " << r.output;
    // AddressSanitizer takes a SIGSEGV for a fault of its own, reports it and exits: the file
    // is taken back all the same.
    if (!(platform::testing::kAddressSanitizer && c.sig == SIGSEGV)) {
      EXPECT_EQ(r.signal, c.sig) << r.output;
    }
    if (c.after) {
      EXPECT_EQ(parting(contents(f), *c.after), "");
    }
    EXPECT_EQ(folder.names(), c.after ? std::vector<std::string>{"out.log"} : std::vector<std::string>{});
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
