// Running a built program in a test: its arguments and environment given, its output kept
// (stdout and stderr apart and together), and a wait for its end that turns a hang into a
// failure. run_child does it all; start_child and finish_child let a test act on the program
// while it runs. Below them, the X display numbers a test takes (hold_display).
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace replay::testing {

struct ChildRun {
  bool hung = false;  // still running at the bound: killed
  int code = -1;      // exit code (-1: ended by a signal)
  int signal = 0;     // the signal that ended it, if one did
  std::string output;  // stdout and stderr as they came
  std::string out, err;
};

// Variables to set, or (nullopt) to remove; the rest of the environment is kept.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// A program started by start_child: its process, and the read ends of its stdout and stderr.
struct Child {
  pid_t pid = -1;
  int out = -1, err = -1;
};

// Starts `command` (the program's path, then its arguments) with the environment changed.
inline Child start_child(const std::vector<std::string>& command, const EnvChanges& changes) {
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

  int out[2], err[2];
  if (pipe(out) != 0) return {};
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return {};
  }
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return {};
  }
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  return {pid, out[0], err[0]};
}

// The program at `path` started with no arguments.
inline Child start_child(const std::string& path, const EnvChanges& changes) {
  return start_child(std::vector<std::string>{path}, changes);
}

// Keeps the child's output and waits for its end, both within `bound` from now.
inline ChildRun finish_child(Child child, std::chrono::seconds bound = std::chrono::seconds(60)) {
  ChildRun r;
  if (child.pid < 0) return r;
  const pid_t pid = child.pid;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  pollfd fds[2] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}};
  std::string* kept[2] = {&r.out, &r.err};
  for (int open = 2; open > 0;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {  // this stream closed: the program ended (or closed it)
        fds[i].fd = -1;
        --open;
        continue;
      }
      kept[i]->append(buf, static_cast<std::size_t>(n));
      r.output.append(buf, static_cast<std::size_t>(n));
    }
  }
  close(child.out);
  close(child.err);
  int status = 0;
  // The output closed; the end itself is waited for within the same bound.
  while (!r.hung && waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      r.hung = true;
      kill(pid, SIGKILL);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (r.hung) waitpid(pid, &status, 0);
  if (!r.hung && WIFEXITED(status)) r.code = WEXITSTATUS(status);
  if (!r.hung && WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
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

}  // namespace replay::testing
