// Running a built program in a test: its arguments and environment given, its output kept
// (stdout and stderr apart and together), and a wait for its end that turns a hang into a
// failure (platform/testing/child_process.h). run_child does it all; start_child and finish_child let
// a test act on the program while it runs. Below them, the X display numbers a test takes
// (hold_display).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/child_process.h"

extern char** environ;

namespace platform::testing {

// Variables to set, or (nullopt) to remove; the rest of the environment is kept.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// The environment changed so that a program may try X display `display` and no other way to
// a screen: no Wayland display, no video driver chosen.
inline EnvChanges x_display_env(const std::string& display) {
  return {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
}

// Where a started program's stdout goes: the pipe the Child reads (kOwnStdout), nowhere
// (kClosedStdout), or a descriptor of the test's.
inline constexpr int kOwnStdout = -2, kClosedStdout = -1;

// The write end of a pipe whose reader has gone (-1: none): a write to it fails with EPIPE, or
// ends the writer by SIGPIPE where that is not ignored.
inline int pipe_without_reader() {
  int p[2];
  if (pipe2(p, O_CLOEXEC) != 0) return -1;
  close(p[0]);
  return p[1];
}

// Starts `command` (the program's path, then its arguments) with the environment changed,
// its stdout where `out` says, and SIGPIPE at its default, as a shell leaves it.
inline Child start_child(const std::vector<std::string>& command, const EnvChanges& changes, int out = kOwnStdout) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    if (!changes.contains(kv.substr(0, kv.find('=')))) env.push_back(kv);
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  std::vector<char*> envp;
  for (std::string& kv : env) envp.push_back(kv.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  return platform::testing::start_in_child([&] {
    signal(SIGPIPE, SIG_DFL);
    if (out == kClosedStdout) close(STDOUT_FILENO);
    else if (out >= 0) dup2(out, STDOUT_FILENO);
    execve(argv[0], argv.data(), envp.data());
    return 127;
  });
}

// The program at `path` started with no arguments.
inline Child start_child(const std::string& path, const EnvChanges& changes) {
  return start_child(std::vector<std::string>{path}, changes);
}

// Runs `command` (the program's path, then its arguments) with the environment changed.
inline ChildRun run_child(const std::vector<std::string>& command, const EnvChanges& changes,
                          std::chrono::seconds bound = std::chrono::seconds(60)) {
  return finish_child(start_child(command, changes), bound);
}

// The program at `path` run with no arguments.
inline ChildRun run_child(const std::string& path, const EnvChanges& changes,
                          std::chrono::seconds bound = std::chrono::seconds(60)) {
  return run_child(std::vector<std::string>{path}, changes, bound);
}

// Display numbers are taken as Xvfb -displayfd takes one: the first whose socket name (in
// the abstract namespace, /tmp/.X11-unix/X<n>) can be bound. hold_display binds that name,
// not listening, for display `n`: while the descriptor it returns (-1: it could not) is
// open, no Xvfb choosing its own number takes `n`, and a client connecting there is refused.
inline int hold_display(int n) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  name.copy(address.sun_path + 1, sizeof address.sun_path - 1);  // sun_path[0] stays 0: abstract
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) return fd;
  close(fd);
  return -1;
}

// A display that no X server holds here, nor takes while this process runs: the first
// whose name can be held (neither a lock nor a socket file there either), held to the end.
inline std::string display_without_server() {
  static const int number = [] {
    for (int n = 0;; ++n) {
      const std::string s = std::to_string(n);
      if (std::filesystem::exists("/tmp/.X" + s + "-lock") || std::filesystem::exists("/tmp/.X11-unix/X" + s))
        continue;
      if (hold_display(n) >= 0) return n;  // never closed: held while the process runs
    }
  }();
  return ":" + std::to_string(number);
}

}  // namespace platform::testing
