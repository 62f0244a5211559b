// Running a built program in a test: its environment changed, its output (stdout and stderr
// together) kept, and a wait for its end that turns a hang into a failure. run_child does it
// all; start_child and finish_child let a test act on the program while it runs.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
  std::string output;
};

// Variables to set, or (nullopt) to remove; the rest of the environment is kept.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// A program started by start_child: its process, and the read end of its output.
struct Child {
  pid_t pid = -1;
  int output = -1;
};

inline Child start_child(const std::string& path, const EnvChanges& changes) {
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
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) {
    close(out[0]);
    close(out[1]);
    return {};
  }
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    execve(path.c_str(), argv, envp.data());
    _exit(127);
  }
  close(out[1]);
  return {pid, out[0]};
}

// Keeps the child's output and waits for its end, both within `bound` from now.
inline ChildRun finish_child(Child child, std::chrono::seconds bound = std::chrono::seconds(60)) {
  ChildRun r;
  if (child.pid < 0) return r;
  const pid_t pid = child.pid;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{child.output, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(child.output, buf, sizeof buf);
    if (n <= 0) break;  // the output closed: the program ended (or closed it)
    r.output.append(buf, static_cast<std::size_t>(n));
  }
  close(child.output);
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
  return r;
}

inline ChildRun run_child(const std::string& path, const EnvChanges& changes,
                          std::chrono::seconds bound = std::chrono::seconds(60)) {
  return finish_child(start_child(path, changes), bound);
}

}  // namespace replay::testing
