// For tests: a child process held at the moment it writes to a chosen file, so that a test can
// act while the write is under way (signal the child, write to the same file as another
// writer would) and then let it go on. The child is one start_in_child started
// (child_process.h) and traced with ptrace(2): it waits for nothing but the write itself.
#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <string>
#include <thread>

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

// Runs the taken child until it starts a call that `wanted` accepts (by its number and first
// three arguments) and leaves it stopped there, the call not yet made; signals for the child
// are handed on as it goes. False if it ended first.
inline bool stop_at_call(pid_t pid, const std::function<bool(const __ptrace_syscall_info&)>& wanted) {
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
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) > 0 && info.op == PTRACE_SYSCALL_INFO_ENTRY &&
        wanted(info))
      return true;
  }
}

// Runs the taken child until it starts its `nth` write (from 1) to a file whose path `wanted`
// accepts, and leaves it stopped there, the write not yet made. False if it ended first.
inline bool stop_at_write(pid_t pid, const std::function<bool(const std::string&)>& wanted, int nth = 1) {
  return stop_at_call(pid, [&](const __ptrace_syscall_info& call) {
    const auto nr = call.entry.nr;
    return (nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev) &&
           wanted(descriptor_path(pid, call.entry.args[0])) && --nth == 0;
  });
}

// While the child is stopped at a write to `path` (stop_at_write), `another` writes to the file
// as another process would: in a process of its own, which opens the file itself. A write
// lease the child holds on the file (fcntl F_SETLEASE) keeps that open waiting until the child
// releases it, as its handler of the lease's break does: the child is then let run, its
// write made, until it has released the lease, and held again while `another` writes. Whether
// `another` returned true; the child is left stopped.
inline bool write_as_another_process(pid_t pid, const std::string& path, const std::function<bool()>& another) {
  // An open that would wait for a lease fails at once instead, having started its break.
  const int probe = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const bool leased = probe < 0 && errno == EWOULDBLOCK;
  if (probe >= 0) ::close(probe);
  const pid_t other = ::fork();
  if (other < 0) return false;
  if (other == 0) _exit(another() ? 0 : 1);
  bool released = !leased;
  if (leased && stop_at_call(pid, [](const __ptrace_syscall_info& call) {
        return call.entry.nr == SYS_fcntl && call.entry.args[1] == F_SETLEASE && call.entry.args[2] == F_UNLCK;
      })) {
    int status = 0;  // on to the end of the call: the lease released
    released = ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) == 0 && ::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status);
  }
  int status = 0;
  return ::waitpid(other, &status, 0) == other && WIFEXITED(status) && WEXITSTATUS(status) == 0 && released;
}

// While the child is stopped at the start of a call (stop_at_call), puts the call off and sends
// `sig` to that thread, then lets the child go on, no longer traced: the signal comes at the
// very instant before the call, which is made once its handler returns (where the process goes
// on). False where the call could not be put off (not x86-64, or the child ended).
inline bool signal_before_call(pid_t pid, int sig) {
#if defined(__x86_64__)
  user_regs_struct regs{};
  if (::ptrace(PTRACE_GETREGS, pid, nullptr, &regs) != 0) return false;
  const user_regs_struct call = regs;
  regs.orig_rax = ~0ULL;  // no call: the kernel makes none and returns to the child
  int status = 0;
  if (::ptrace(PTRACE_SETREGS, pid, nullptr, &regs) != 0 || ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) != 0 ||
      ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80))
    return false;
  regs = call;
  regs.rax = call.orig_rax;  // the call's number again, at its `syscall` instruction (2 bytes)
  regs.rip -= 2;
  if (::ptrace(PTRACE_SETREGS, pid, nullptr, &regs) != 0 || ::syscall(SYS_tgkill, pid, pid, sig) != 0) return false;
  return ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr) == 0;
#else
  (void)pid;
  (void)sig;
  return false;
#endif
}

// Lets the stopped child go on, no longer traced: the write it was starting is made, and a
// signal sent to it meanwhile is delivered as usual once the write returns.
inline void let_go(pid_t pid) { ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr); }

// What a child let go with a stop (Ctrl-Z) sent to it showed while stopped.
struct LookWhileStopped {
  bool stopped = false;  // it stopped (not ended)
  int open_error = 0;    // why another process's open of the file failed at once: a lease held; 0 if it went through
};

// Waits for the child, let go after a stop was sent to it, to stop; meanwhile opens `path` as
// another process would, failing at once where the child holds a write lease on it instead of
// waiting; then lets the child go on (SIGCONT).
inline LookWhileStopped look_while_stopped(pid_t pid, const std::string& path) {
  LookWhileStopped look;
  int status = 0;
  look.stopped = ::waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  look.open_error = fd >= 0 ? 0 : errno;
  if (fd >= 0) ::close(fd);
  if (look.stopped) ::kill(pid, SIGCONT);
  return look;
}

// In the child: starts a thread that takes `sig` when it is sent to that thread alone (tgkill)
// and says so on `out`: first its thread id, then a byte each time a handler has run on it.
// `sig` is held on it but while it waits, so that none comes before it waits, and let in once
// more before the byte, so that a signal the handler raised again (to end the process by its
// default action) comes there, as on a thread that blocks no signal.
inline void start_thread_taking(int sig, int out) {
  std::thread([sig, out] {
    sigset_t held, none;
    ::sigemptyset(&held);
    ::sigaddset(&held, sig);
    ::sigemptyset(&none);
    ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
    const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
    if (::write(out, &self, sizeof self) != sizeof self) return;
    for (;;) {
      ::sigsuspend(&none);  // back to `held` after the handler: what it raised waits
      ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
      ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
      if (::write(out, "h", 1) != 1) return;
    }
  }).detach();
}

}  // namespace platform::testing
