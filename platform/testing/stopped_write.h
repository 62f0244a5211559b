// For tests: a child process held at the moment it writes to a chosen file, so that a test can
// act while the write is under way (signal the child, write to the same file as another
// writer would) and then let it go on. The child is one start_in_child started
// (child_process.h) and traced with ptrace(2): it waits for nothing but the write itself.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>

namespace platform::testing {

// In the child, first of all: stops until the parent traces it (take_child). False if the
// system refuses to trace it.
inline bool let_parent_trace() { return ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && ::raise(SIGSTOP) == 0; }

// In the parent: takes the child that let_parent_trace stopped; false if it ended instead. A
// child that then runs a program (execve) stays traced through it.
inline bool take_child(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return false;
  const long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC;  // an execve a stop, not a SIGTRAP
  return ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(options)) == 0;
}

// The path a descriptor of `pid` leads to ("pipe:[...]" for a pipe); empty if none.
inline std::string descriptor_path(pid_t pid, unsigned long long fd) {
  std::array<char, 4096> buf{};
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), buf.data(), buf.size());
  return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

// Runs the taken child until it starts its `nth` write (from 1) to a file whose path `wanted`
// accepts, and leaves it stopped there, the write not yet made. False if it ended first.
inline bool stop_at_write(pid_t pid, const std::function<bool(const std::string&)>& wanted, int nth = 1) {
  for (int status = 0, pass = 0;;) {
    if (::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass))) != 0 || ::waitpid(pid, &status, 0) != pid) return false;
    pass = 0;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (status >> 16 != 0) continue;  // an event (the execve), no signal to hand on
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {  // a signal for the child: handed on as it goes on
      pass = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY)
      continue;
    const auto nr = info.entry.nr;
    if (nr != SYS_write && nr != SYS_pwrite64 && nr != SYS_writev) continue;
    if (wanted(descriptor_path(pid, info.entry.args[0])) && --nth == 0) return true;
  }
}

// Lets the stopped child go on, no longer traced: the write it was starting is made, and a
// signal sent to it meanwhile is delivered as usual once the write returns.
inline void let_go(pid_t pid) { ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr); }

}  // namespace platform::testing
