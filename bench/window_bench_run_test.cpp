// window_bench's runs on an X server of the test's own. One that cannot give every figure it
// is for ends with one line on stderr naming why, nothing on stdout, and a status that is not
// 0: the keys ending the program, the window closed by another client, the server ended, or
// a signal that ends a process by default (by which it then dies; one its caller ignored
// stays ignored), these while the prompt waits with nothing to do. A signal while it writes
// its picture takes the picture back. Figures it cannot write (a full device, a reader gone)
// are one line and 1, and so is a picture on a disk that fills, which leaves no half file. And
// a key file's CR LF line ends are line ends, not keys; a NUL read from a pipe after the window
// opened cuts the walk short.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/key_file.h"
#include "platform/testing/filling_stream.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/reached_the_stream.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/second_x_client.h"
#include "platform/testing/child_run.h"
#include "platform/testing/own_server.h"
#include "platform/testing/stopped_write.h"

namespace {

using platform::testing::ChildRun;
using platform::testing::x_display_env;
using platform::testing::OwnServer;

// Once `pid` shows its page on `display` and sleeps in its wait.
void wait_until_waiting(const std::string& display, pid_t pid) {
  platform::testing::HangGuard guard("window_bench never showed its page and waited");
  platform::testing::SecondXClient client(display.c_str());
  for (;;) {
    const platform::testing::XWindow w = client.window_of(pid);
    if (w != 0 && client.centre_pixel(w) != 0 && platform::testing::asleep_in_poll(pid, 1, pid)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polls; the guard bounds it
  }
}

constexpr const char* kPromptKeys = "2\\n1\\n\\n";  // unit 2, first page: its first prompt

class WindowBenchRun : public testing::Test {
 protected:
  void SetUp() override {
    if (platform::testing::xvfb_path().empty()) GTEST_SKIP() << "no Xvfb";
  }
  // The key file of a walk.
  std::string key_file(const std::string& bytes) const { return folder_.write("walk.keys", bytes); }
  const platform::testing::TempFolder folder_{"window-bench-run"};
};

TEST_F(WindowBenchRun, KeysThatEndTheProgramGiveNoFigures) {
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  const std::string walk = key_file("8\\n1\\n\n");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"prompt", "8\\n", "2"}, "the keys ended the program before the prompt's wait was measured"},
      {{"walk", walk}, "the keys ended the program before the walk was measured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    std::vector<std::string> command = {WINDOW_BENCH};
    command.insert(command.end(), c.args.begin(), c.args.end());
    const ChildRun r = platform::testing::run_child(command, x_display_env(server.display()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "window_bench: " + c.line + "\n");
  }
}

TEST_F(WindowBenchRun, EndedWhileThePromptWaitsGivesNoFigures) {
  const auto send = [](std::vector<int> signals) {
    return [signals](OwnServer&, pid_t pid) {
      for (const int sig : signals) kill(pid, sig);
    };
  };
  struct Case {
    const char* what;
    std::function<void(OwnServer&, pid_t)> end;
    int code, signal;
    std::string line;
    const char* ignored = "";  // the signals its caller ignores (trap '' ...)
  } cases[] = {
      {"SIGTERM", send({SIGTERM}), -1, SIGTERM, "SIGTERM ended the run"},
      {"SIGINT", send({SIGINT}), -1, SIGINT, "SIGINT ended the run"},
      {"SIGHUP", send({SIGHUP}), -1, SIGHUP, "SIGHUP ended the run"},
      {"SIGRTMIN+2", send({SIGRTMIN + 2}), -1, SIGRTMIN + 2, "SIGRTMIN+2 ended the run"},
      // Pending together, the lower numbers come first: only one ignored lets SIGTERM end it.
      {"SIGHUP and SIGINT ignored by its caller, then SIGTERM", send({SIGHUP, SIGINT, SIGTERM}), -1, SIGTERM,
       "SIGTERM ended the run", "HUP INT"},
      {"the server ended", [](OwnServer& server, pid_t) { server.stop(); }, 3, 0,
       "the connection to the X server was lost"},
      {"the window destroyed",
       [](OwnServer& server, pid_t pid) {
         platform::testing::SecondXClient client(server.display().c_str());
         client.destroy(client.window_of(pid));
       },
       3, 0, "the window was closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnServer server;
    ASSERT_TRUE(server.started()) << "no Xvfb could be started";
    // An hour's wait: only what the case does ends it within the bound.
    const platform::testing::Child child = platform::testing::start_child(
        {"/bin/sh", "-c", (*c.ignored ? "trap '' " + std::string(c.ignored) + "; " : "") + "exec \"$0\" prompt \"$1\" 3600",
         WINDOW_BENCH, kPromptKeys},
        x_display_env(server.display()));
    ASSERT_GT(child.pid, 0);
    wait_until_waiting(server.display(), child.pid);
    c.end(server, child.pid);
    const ChildRun r = platform::testing::finish_child(child);
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.signal, c.signal);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "window_bench: " + c.line + " before the prompt's wait was measured\n");
  }
}

// A signal that ends a process by default, sent while the picture is being written (the run
// held at its write, ptrace), ends the run by that signal with the picture taken back as a
// failed write takes it back: no file where there was none, an empty one where one was. A
// stream it was handed is never cut back: the picture's write there is made whole before the
// signal ends the run. Never a half picture, and no line: the figures were measured. In prompt mode, whose wait leaves SDL's timer thread running beside the
// writer.
TEST_F(WindowBenchRun, ASignalWhileThePictureIsWrittenTakesItBack) {
  const platform::testing::HangGuard guard("window_bench signalled while it writes its picture");
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  struct Case {
    int sig;
    std::optional<std::string> old;    // the file there before, if any
    bool to_stdout;                    // --png /dev/stdout, appending to the file
    std::optional<std::string> after;  // what is there after, if anything
  } cases[] = {
      {SIGHUP, std::nullopt, false, std::nullopt},    {SIGINT, std::nullopt, false, std::nullopt},
      {SIGQUIT, std::nullopt, false, std::nullopt},   {SIGUSR1, std::nullopt, false, std::nullopt},
      {SIGUSR2, std::nullopt, false, std::nullopt},   {SIGALRM, std::nullopt, false, std::nullopt},
      {SIGTERM, std::nullopt, false, std::nullopt},   {SIGXCPU, std::nullopt, false, std::nullopt},
      {SIGVTALRM, std::nullopt, false, std::nullopt}, {SIGPROF, std::nullopt, false, std::nullopt},
      {SIGPWR, std::nullopt, false, std::nullopt},    {SIGRTMIN + 2, std::nullopt, false, std::nullopt},
      {SIGHUP, "old\n", false, ""},                   {SIGUSR1, "EARLIER\n", true, "EARLIER\n"},  // and the picture
  };
  // The child's environment, made before it starts, as start_child makes it.
  const platform::testing::EnvChanges changes = x_display_env(server.display());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (const std::string kv = *e; !changes.contains(kv.substr(0, kv.find('=')))) env.push_back(kv);
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  std::vector<char*> envp;
  for (std::string& kv : env) envp.push_back(kv.data());
  envp.push_back(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.old ? " over a file" : "") + (c.to_stdout ? " (a stream)" : ""));
    const platform::testing::TempFolder folder("window-bench-signal");
    const std::string f = folder.file("page.png");
    if (c.old) folder.write("page.png", *c.old);
    const std::string png = c.to_stdout ? "/dev/stdout" : f;
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      if (c.to_stdout) {
        const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
        if (fd < 0 || dup2(fd, 1) < 0) return 125;
        close(fd);
      }
      signal(c.sig, SIG_DFL);  // as a shell starts a program
      const rlimit no_core{0, 0};
      if (setrlimit(RLIMIT_CORE, &no_core) != 0 || !platform::testing::let_parent_trace()) return 125;
      char* const argv[] = {const_cast<char*>(WINDOW_BENCH), const_cast<char*>("prompt"),
                            const_cast<char*>(kPromptKeys), const_cast<char*>("0.01"), const_cast<char*>("--png"),
                            const_cast<char*>(png.c_str()), nullptr};
      execve(WINDOW_BENCH, argv, envp.data());
      return 127;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const std::string written = std::filesystem::weakly_canonical(f).string();
    const bool held =
        platform::testing::stop_at_write(child.pid, [&](const std::string& path) { return path == written; });
    if (held) kill(child.pid, c.sig);
    platform::testing::let_go(child.pid);
    const ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "no write to the picture: " << r.output;
    EXPECT_EQ(r.signal, c.sig) << r.output;
    EXPECT_EQ(r.err, "");
    if (c.after && c.to_stdout) {
      const std::string got = platform::testing::contents(f);
      EXPECT_TRUE(got.starts_with(*c.after + "\x89PNG") && got.ends_with(std::string("IEND\xAE\x42\x60\x82", 8)))
          << got.size() << " bytes";
    } else if (c.after) {
      const std::string got = platform::testing::contents(f);
      EXPECT_TRUE(got == *c.after) << got.size() << " bytes, not " << c.after->size();
    }
    EXPECT_EQ(folder.names(), c.after ? std::vector<std::string>{"page.png"} : std::vector<std::string>{});
  }
}

TEST_F(WindowBenchRun, FiguresOfAKeyFileWithCrLfLineEndsAndOfAWaitInTenths) {
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  // three steps: unit 1's menu, its first page and its next step
  const std::string walk = key_file("1\\n\r\n\\n\r\n\r\n");
  ChildRun r = platform::testing::run_child({WINDOW_BENCH, "walk", walk}, x_display_env(server.display()));
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("steps=3 ")) << r.out;

  r = platform::testing::run_child({WINDOW_BENCH, "prompt", kPromptKeys, ".5"}, x_display_env(server.display()));
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("prompt_cpu_s=") && r.out.find(" over_s=0.5 sent_rects=") != std::string::npos) << r.out;
}

// A key file that is a pipe is read as its keys come, as the shell's `|` or a named pipe whose
// writer comes after the bench started gives them.
TEST_F(WindowBenchRun, AKeyFileFromAPipeIsReadAsItsKeysCome) {
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  const std::string walk = key_file("1\\n\r\n\\n\r\n\r\n");  // three steps
  for (const char* script : {R"(cat "$1" | "$0" walk /dev/stdin)",
                             R"(mkfifo "$2/k" && { cat "$1" > "$2/k" & "$0" walk "$2/k"; })"}) {
    SCOPED_TRACE(script);
    std::filesystem::remove(folder_.path() / "k");
    const ChildRun r = platform::testing::run_child({"/bin/sh", "-c", script, WINDOW_BENCH, walk, folder_.path().string()},
                                                    x_display_env(server.display()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("steps=3 ")) << r.out;
  }
}

// A NUL from a pipe, after more than a piece of keys (so read once the window is open: keys the
// main menu passes over), cuts the walk short, refused as soon as it is read though its writer
// holds the pipe open.
TEST_F(WindowBenchRun, ANulFromAPipeAfterItsFirstKeysCutsTheWalkShort) {
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  std::string bytes;
  while (bytes.size() <= bench::KeyFile::kPiece) bytes += "\xF0\x9F\x98\x80";  // one key in four bytes
  bytes += '\0';
  const std::string fifo = folder_.file("k");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  // Open for reading and writing it waits for no reader, and it is made to hold every byte
  // (never waiting to write them either).
  const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_GE(fcntl(fd, F_SETPIPE_SZ, 1 << 18), static_cast<int>(bytes.size())) << std::strerror(errno);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())) << std::strerror(errno);
  const ChildRun r = platform::testing::run_child({WINDOW_BENCH, "walk", fifo}, x_display_env(server.display()),
                                                  platform::testing::kHangBound);
  EXPECT_EQ(close(fd), 0);
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "window_bench: the walk was cut short: the key file '" + fifo + "': '\\x00' at byte " +
                       std::to_string(bytes.size()) + " (line 1, column " + std::to_string(bytes.size() / 4 + 1) +
                       ") is a NUL byte, not a key\n");
}

// Figures measured but not written are no figures: one line on stderr and 1, not 0, and never
// a death by the size limit's signal. The line counts the bytes of the figures that reached the
// stream, the start of them, as on a disk that fills part way.
TEST_F(WindowBenchRun, FiguresThatCannotBeWrittenAreOneLineAndCode1) {
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  constexpr std::size_t kRoom = 10;
  const platform::testing::FillingStream filling(kRoom);
  if (!filling.refused().empty()) GTEST_SKIP() << filling.refused();
  const platform::testing::TempFolder dir("window-bench-figures");
  struct Case {
    const char* how;  // what the shell does to the bench's stdout
    std::string file;
    int error;
    std::size_t reached;
  } cases[] = {
      {"exec >/dev/full", "", ENOSPC, 0},
      {"exec >&-", "", EBADF, 0},
      {"ulimit -f 0; exec >\"$1\"", (dir.path() / "figures").string(), EFBIG, 0},
      {"exec >>\"$1\"", filling.path(), ENOSPC, kRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const ChildRun r = platform::testing::run_child(
        {"/bin/sh", "-c", std::string(c.how) + "; exec \"$0\" prompt \"$2\" 0.1", WINDOW_BENCH, c.file, kPromptKeys},
        x_display_env(server.display()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "window_bench: cannot write the figures: " + std::string(std::strerror(c.error)) +
                         platform::testing::reached_the_stream(c.reached) + "\n");
  }
  EXPECT_EQ(filling.reached(), std::string("prompt_cpu_s=").substr(0, kRoom));
  // A reader that has gone likewise, never an end by SIGPIPE; the picture written before is whole.
  const std::string png = (dir.path() / "page.png").string();
  const int out = platform::testing::pipe_without_reader();
  ASSERT_GE(out, 0);
  const ChildRun r = platform::testing::finish_child(platform::testing::start_child(
      {WINDOW_BENCH, "prompt", kPromptKeys, "0.1", "--png", png}, x_display_env(server.display()), out));
  close(out);
  ASSERT_FALSE(r.hung) << r.output;
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "window_bench: cannot write the figures: " + std::string(std::strerror(EPIPE)) +
                       platform::testing::reached_the_stream(0) + "\n");
  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(image);
}

// A picture on a disk that fills while it is written, or was full before: one line naming the
// system's reason (and no other writer), 1, and no half picture: no file where there was none,
// an empty one where one was. So too on images whose times are whole seconds, too coarse to
// show each write, left 32 KiB of room (the picture is some 37 KB).
TEST_F(WindowBenchRun, APictureOnADiskThatFillsIsOneLineAndNoHalfFile) {
  using platform::testing::SmallDisk;
  OwnServer server;
  ASSERT_TRUE(server.started()) << "no Xvfb could be started";
  struct Case {
    const char* what;
    std::size_t kib;
    bool full;
    bool existing;  // a file there before: left empty, as `>` left it
    SmallDisk::Kind kind = SmallDisk::Kind::tmpfs;
    std::size_t room = 0;  // KiB left on a full disk
  } cases[] = {
      {"a disk of 8 KiB", 8, false, false},
      {"a full disk", 256, true, false},
      {"a file on a full disk", 256, true, true},
      {"ext2 filling", 4096, true, false, SmallDisk::Kind::ext2, 32},
      {"a file on ext2 filling", 4096, true, true, SmallDisk::Kind::ext2, 32},
      {"ext3 filling", 4096, true, false, SmallDisk::Kind::ext3, 32},
      {"ext4 with small inodes filling", 4096, true, false, SmallDisk::Kind::ext4_small_inodes, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SmallDisk disk(c.kind, c.kib);
    if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
    const std::string png = (disk.path() / "page.png").string();
    if (c.existing) {
      std::ofstream(png) << "an earlier file\n";
    }
    if (c.full) {
      ASSERT_EQ(disk.fill(c.room), "");
    }
    const ChildRun r = platform::testing::run_child({WINDOW_BENCH, "prompt", kPromptKeys, "0.1", "--png", png},
                                                  x_display_env(server.display()));
    ASSERT_FALSE(r.hung) << r.output;
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "window_bench: cannot write '" + png + "': " + std::strerror(ENOSPC) + "\n");
    if (c.existing) {
      EXPECT_EQ(platform::testing::contents(png), "");
    }
    EXPECT_EQ(disk.names(), c.existing ? std::vector<std::string>{"page.png"} : std::vector<std::string>{});
  }
}

}  // namespace
