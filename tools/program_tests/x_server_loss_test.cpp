// Each program whose X server goes away while its window opens. The program runs on a server
// of the test's own and is held (SIGSTOP) at a chosen step of its start-up, seen from outside:
// connected to the server, connected a second time (SDL opens two connections), its window
// made, its page on the screen. Once the server has done all that the program sent it before
// it was held (a busy server may still be doing it), what the server shows is all that the
// program can learn of its window; there the server is ended and the program let go on. Until
// its window is open it must end as a display that cannot be had does, with one line saying
// what was tried and exit code 2; with its page on the screen, as closing the window does,
// with code 0 and nothing printed; never a silent failure, a crash or a hang.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/hang_guard.h"
#include "platform/testing/second_x_client.h"
#include "tools/testing/built_programs.h"
#include "platform/testing/child_run.h"
#include "platform/testing/own_server.h"

namespace {

using platform::testing::SecondXClient;
using platform::testing::OwnServer;

// Whether the child has ended (left to be waited for).
bool ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// The program's window on the server, and whether its page is on the screen (anything but
// the black of a window not painted yet), from the colour at its centre.
struct Seen {
  platform::testing::XWindow id = 0;
  unsigned long centre = 0;
  bool window = false, page = false;
};

// What was seen, for a failure's message: "made (window 0x200002, 0x000000 at its centre)".
std::string told(const Seen& s) {
  if (!s.window) return "not made yet";
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, " (window 0x%x, 0x%06lx at its centre)", s.id, s.centre);
  return (s.page ? "showing the page" : "made") + std::string(numbers);
}

// What the test sees of one program on its server, through one connection of the test's own,
// opened at the first look (so not there while the steps that count connections wait) and
// kept, instead of one opened and closed every poll.
class Watch {
 public:
  Watch(const OwnServer& server, pid_t pid) : server_(server), pid_(pid) {}
  const OwnServer& server() const { return server_; }
  Seen look() {
    if (!client_) client_.emplace(server_.display().c_str());
    const platform::testing::XWindow w = client_->window_of(pid_);
    const unsigned long centre = w != 0 ? client_->centre_pixel(w) : 0;
    return {w, centre, w != 0, centre != 0};
  }

 private:
  const OwnServer& server_;
  pid_t pid_;
  std::optional<SecondXClient> client_;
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
  if (platform::testing::xvfb_path().empty()) GTEST_SKIP() << "no Xvfb";
  const std::vector<std::string> programs = tools::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  for (const std::string& program : programs) {
    for (const Step& step : kSteps) {
      SCOPED_TRACE(program + ", the server ended with the program " + step.what);
      OwnServer server;
      ASSERT_TRUE(server.started()) << "no Xvfb could be started";
      const platform::testing::Child child =
          platform::testing::start_child(program, platform::testing::x_display_env(server.display()));
      ASSERT_GT(child.pid, 0);
      Seen seen;
      bool held = false;
      {
        platform::testing::HangGuard guard(program + " never got " + step.what);
        Watch watch(server, child.pid);  // its connection closed before the server ends
        while (!step.reached(watch) && !ended(child.pid))
          std::this_thread::sleep_for(std::chrono::milliseconds(1));  // polls; the guard bounds it
        kill(child.pid, SIGSTOP);
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(child.pid), &info, WSTOPPED | WEXITED | WNOWAIT);
        held = info.si_code == CLD_STOPPED;
        if (held) {
          // What it wrote before it was held may still wait in the server, which would do it
          // and answer before it ends: wait until it has done everything, then look.
          platform::testing::HangGuard idle("the server never went idle with " + program + " held");
          while (!server.idle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // polls; bounded
          seen = watch.look();
        }
      }
      server.stop();
      kill(child.pid, SIGCONT);
      const platform::testing::ChildRun r = platform::testing::finish_child(child);
      SCOPED_TRACE(held ? "when the server ended, the window was " + told(seen)
                        : std::string("the program ended by itself before it was held"));
      ASSERT_FALSE(r.hung) << "still running after 60 s; its output:\n" << r.output;
      ASSERT_NE(r.code, -1) << "ended by signal " << r.signal << " (" << strsignal(r.signal) << "); its output:\n"
                            << r.output;
      const bool said_one_line = r.code == 2 && std::count(r.output.begin(), r.output.end(), '\n') == 1 &&
                                 r.output.ends_with("\n") &&
                                 r.output.starts_with(std::filesystem::path(program).filename().string() + ": ") &&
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
