// Each program whose X server goes away while its window opens. The program runs on a server
// of the test's own and is held (SIGSTOP) at a chosen step of its start-up, seen from outside:
// connected to the server, connected a second time (SDL opens two connections), its window
// made, its page on the screen. There the server is ended and the program let go on. Until
// its window is open it must end as a display that cannot be had does, with one line saying
// what was tried and exit code 2; with its page on the screen, as closing the window does,
// with code 0 and nothing printed; never a silent failure, a crash or a hang.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/hang_guard.h"
#include "tools/built_programs.h"
#include "tools/child_run.h"
// After gtest, whose names X.h would clobber.
#include "platform/x_test_client.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::testing::XTestClient;

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
  return false;
}

// Xvfb's display number, which it writes to `fd` (-displayfd) once it takes clients; -1 if it
// closes it unwritten (it could not start) or says nothing within the bound.
int display_number_said(int fd, std::chrono::seconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  std::string said;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    char c;
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 || read(fd, &c, 1) != 1) return -1;
    if (c == '\n') break;
    said += c;
  }
  return !said.empty() && said.find_first_not_of("0123456789") == std::string::npos ? std::stoi(said) : -1;
}

// An Xvfb of the test's own on a display it chose itself, taking clients once made (started()
// is false if none could be). Its root is black, as a window is before its program paints it.
// It never resets (-noreset): by default a server whose last client leaves starts anew and
// drops every connection still opening, the program's or the test's. Once ended, its number
// stays held until this is destroyed, so that no other server takes it meanwhile and a
// program that tries its display again finds none.
class OwnServer {
 public:
  OwnServer() { start(); }
  ~OwnServer() {
    stop();
    if (held_ >= 0) close(held_);
  }
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;

  bool started() const { return number_ >= 0; }
  std::string display() const { return ":" + std::to_string(number_); }

  // Ends the server and waits until it is gone; its clients' connections break.
  void stop() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (number_ >= 0) held_ = replay::testing::hold_display(number_);
  }

  // How many clients are connected: the server's end of each connection bears the path of
  // the socket it listens on (in the kernel's table of Unix sockets, state 03: connected).
  int clients() const {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);  // the heading
    int n = 0;
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string num, refs, protocol, flags, type, state, inode, name;
      fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> name;
      if (state == "03" && (name == path || name == "@" + path)) ++n;
    }
    return n;
  }

 private:
  void start() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", "1366x768x24",
                                     "-nolisten", "tcp", "-br", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (spawned) {
      pid_ = pid;
      number_ = display_number_said(ready[0], platform::testing::kHangBound);
      if (number_ < 0) stop();
    }
    close(ready[0]);
  }

  pid_t pid_ = -1;
  int number_ = -1;
  int held_ = -1;
};

// Whether the child has ended (left to be waited for).
bool ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// The program's window on the server, and whether its page is on the screen (anything but
// the black of a window not painted yet).
struct Seen {
  bool window = false, page = false;
};

// What the test sees of one program on its server, through one connection of the test's own,
// opened at the first look (so not there while the steps that count connections wait) and
// kept, instead of one opened and closed every poll.
class Watch {
 public:
  Watch(const OwnServer& server, pid_t pid) : server_(server), pid_(pid) {}
  const OwnServer& server() const { return server_; }
  Seen look() {
    if (!client_) client_.emplace(server_.display().c_str());
    const ::Window w = client_->window_of(pid_);
    return {w != 0, w != 0 && client_->centre_pixel(w) != 0};
  }

 private:
  const OwnServer& server_;
  pid_t pid_;
  std::optional<XTestClient> client_;
};

struct Step {
  const char* what;
  std::function<bool(Watch&)> reached;
};

const Step kSteps[] = {
    {"connected", [](Watch& w) { return w.server().clients() >= 1; }},
    {"connected twice", [](Watch& w) { return w.server().clients() >= 2; }},
    {"its window made", [](Watch& w) { return w.look().window; }},
    {"its page on the screen", [](Watch& w) { return w.look().page; }},
};

TEST(XServerLoss, WhileTheWindowOpensOneLineAndCode2OnceOpenQuietly) {
  if (!on_path("Xvfb")) GTEST_SKIP() << "no Xvfb";
  const std::vector<std::string> programs = replay::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  for (const std::string& program : programs) {
    for (const Step& step : kSteps) {
      SCOPED_TRACE(program + ", the server ended with the program " + step.what);
      OwnServer server;
      ASSERT_TRUE(server.started()) << "no Xvfb could be started";
      const replay::testing::Child child = replay::testing::start_child(
          program, {{"DISPLAY", server.display()}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
      ASSERT_GT(child.pid, 0);
      Seen seen;
      {
        platform::testing::HangGuard guard(program + " never got " + step.what);
        Watch watch(server, child.pid);  // its connection closed before the server ends
        while (!step.reached(watch) && !ended(child.pid))
          std::this_thread::sleep_for(std::chrono::milliseconds(1));  // polls; the guard bounds it
        kill(child.pid, SIGSTOP);
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(child.pid), &info, WSTOPPED | WEXITED | WNOWAIT);
        if (info.si_code == CLD_STOPPED) seen = watch.look();
      }
      server.stop();
      kill(child.pid, SIGCONT);
      const replay::testing::ChildRun r = replay::testing::finish_child(child);
      SCOPED_TRACE(std::string("when the server ended, the window was ") +
                   (seen.page ? "showing the page" : seen.window ? "made" : "not made yet"));
      ASSERT_FALSE(r.hung) << "still running after 60 s; its output:\n" << r.output;
      ASSERT_NE(r.code, -1) << "ended by signal " << r.signal << " (" << strsignal(r.signal) << "); its output:\n"
                            << r.output;
      const bool said_one_line = r.code == 2 && std::count(r.output.begin(), r.output.end(), '\n') == 1 &&
                                 r.output.ends_with("\n") &&
                                 r.output.find("DISPLAY='" + server.display() + "'") != std::string::npos;
      const bool quiet = r.code == 0 && r.output.empty();
      if (!seen.window) {
        EXPECT_TRUE(said_one_line) << "exit code " << r.code << ", output:\n" << r.output;
      } else if (seen.page) {
        EXPECT_TRUE(quiet) << "exit code " << r.code << ", output:\n" << r.output;
      } else {
        EXPECT_TRUE(said_one_line || quiet) << "exit code " << r.code << ", output:\n" << r.output;
      }
    }
  }
}

}  // namespace
