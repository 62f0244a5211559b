// For tests: a function run in a child process of its own, its stdout and stderr kept (apart
// and together), and a wait for its end that turns a hang into a failure; and the child made
// an ordinary user, so that a file's permissions hold for it when the test runs as root.
#pragma once

#include <grp.h>  // setgroups
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

namespace platform::testing {

// How a child ended, and what it wrote.
struct ChildRun {
  bool hung = false;  // still running at the bound: killed
  int code = -1;      // exit code (-1: ended by a signal)
  int signal = 0;     // the signal that ended it, if one did
  std::string output;  // stdout and stderr as they came
  std::string out, err;
  // The most memory it held resident, in KiB (wait4's ru_maxrss: a program started by exec
  // counts the test process's own heap at the fork too, a floor below any program's run).
  long max_rss_kb = 0;
};

// A child started by start_in_child: its process, and the read ends of its stdout and stderr.
struct Child {
  pid_t pid = -1;
  int out = -1, err = -1;
};

// The exit code of a child whose body threw: the exception goes no further than the child's
// own end, never back into the copy of the caller (a test run) the child holds.
inline constexpr int kChildBodyThrew = 70;

// Runs `body` in a child process whose stdout and stderr are pipes to this one; the child
// ends with what `body` returns as its exit code, its streams flushed; when `body` throws,
// with kChildBodyThrew after one line on its stderr saying what was thrown. (pid -1: no
// child.)
template <typename Body>
Child start_in_child(Body&& body) {
  int out[2], err[2];
  if (pipe(out) != 0) return {};
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return {};
  }
  std::fflush(nullptr);  // nothing of this process's buffers is written twice
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return {};
  }
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    int code = kChildBodyThrew;
    try {
      code = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child process: the body threw: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "child process: the body threw something that is no std::exception\n");
    }
    std::fflush(nullptr);
    _exit(code);
  }
  close(out[1]);
  close(err[1]);
  return {pid, out[0], err[0]};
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
  rusage usage{};
  // The output closed; the end itself is waited for within the same bound.
  while (!r.hung && wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      r.hung = true;
      kill(pid, SIGKILL);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (r.hung) wait4(pid, &status, 0, &usage);
  r.max_rss_kb = usage.ru_maxrss;
  if (!r.hung && WIFEXITED(status)) r.code = WEXITSTATUS(status);
  if (!r.hung && WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
}

// The ordinary user a child of a test run as root becomes: the system's "nobody".
inline constexpr uid_t kOrdinaryUser = 65534;

// In a child of a test run as root, gives up root for kOrdinaryUser (no other groups); false,
// errno saying why, if it could not. A test run as another user is one already.
inline bool become_ordinary_user() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kOrdinaryUser) == 0 && setuid(kOrdinaryUser) == 0;
}

}  // namespace platform::testing
