#include "platform/files/write_lease.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr int kBreakSignal = SIGURG;
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// The descriptor whose open holds the lease, or held it until a break or a stop released it,
// until release_write_lease puts back what was changed; -1 when none.
std::atomic<int> leased_fd{-1};
std::atomic<Lease> lease{Lease::not_had};
std::atomic<bool> kept{false};  // a LeaseKept lives: a break or a stop waits for it
int not_had_error = 0;          // why the kernel granted no lease (errno)

// What taking the lease changed, put back when it is released.
struct sigaction break_before {};
struct sigaction stop_before[NSIG] {};
bool stop_handled[NSIG] = {};
int break_signal_before = 0;
struct f_owner_ex owner_before {};

// The break's handler: releases the lease at once, so that the other open waits no longer,
// and notes it broken; while a LeaseKept lives, the release is left to its end. A release the
// kernel refuses leaves nothing else to do: the kernel ends the lease itself once the other
// has waited lease-break-time.
void on_break(int, siginfo_t*, void*) {
  const int error = errno;
  if (const int fd = leased_fd; fd >= 0) {
    Lease held = Lease::held;
    lease.compare_exchange_strong(held, Lease::broken);
    if (!kept) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  }
  errno = error;
}

// A stop signal's handler: gives the lease up, then lets the signal do what it did before
// (stop the process), once this handler returns.
void on_stop(int sig, siginfo_t*, void*) {
  const int error = errno;
  if (const int fd = leased_fd; fd >= 0 && !kept) {
    Lease held = Lease::held;
    if (lease.compare_exchange_strong(held, Lease::given_up)) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  }
  (void)::sigaction(sig, &stop_before[sig], nullptr);
  (void)::raise(sig);  // blocked in its own handler: delivered as it returns
  errno = error;
}

// Puts back the break signal's action and those of the stop signals, and the open's signal
// and owner; whether all went back. Signal-safe.
bool put_back(int fd) {
  bool all = ::fcntl(fd, F_SETSIG, break_signal_before) == 0;
  all = ::fcntl(fd, F_SETOWN_EX, &owner_before) == 0 && all;
  all = ::sigaction(kBreakSignal, &break_before, nullptr) == 0 && all;
  for (const int sig : kStopSignals)
    if (stop_handled[sig]) all = ::sigaction(sig, &stop_before[sig], nullptr) == 0 && all;
  return all;
}

// Handles the stop signals that the process does not ignore, as on_stop.
void handle_stops() {
  for (const int sig : kStopSignals) {
    stop_handled[sig] = false;
    if (::sigaction(sig, nullptr, &stop_before[sig]) != 0 || stop_before[sig].sa_handler == SIG_IGN) continue;
    struct sigaction a {};
    a.sa_sigaction = on_stop;
    a.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
    ::sigemptyset(&a.sa_mask);
    stop_handled[sig] = ::sigaction(sig, &a, nullptr) == 0;
  }
}

}  // namespace

bool open_shared_with_another_process(int fd) {
  const pid_t self = ::getpid();
  if (::syscall(SYS_kcmp, self, self, KCMP_FILE, fd, fd) != 0) return true;  // no way to compare opens
  DIR* proc = ::opendir("/proc");
  if (!proc) return true;
  bool shared = false;
  while (const dirent* p = shared ? nullptr : ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(p->d_name, &end, 10);
    if (end == p->d_name || *end != '\0' || pid == self) continue;
    // A process that is gone, or not this one's to inspect, has nothing to show.
    const int fds = ::openat(::dirfd(proc), (std::string(p->d_name) + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fds < 0) continue;
    DIR* dir = ::fdopendir(fds);
    if (!dir) {
      ::close(fds);
      continue;
    }
    while (const dirent* e = shared ? nullptr : ::readdir(dir)) {
      const long theirs = std::strtol(e->d_name, &end, 10);
      if (end != e->d_name && *end == '\0' &&
          ::syscall(SYS_kcmp, self, static_cast<pid_t>(pid), KCMP_FILE, fd, static_cast<int>(theirs)) == 0)
        shared = true;
    }
    ::closedir(dir);
  }
  ::closedir(proc);
  return shared;
}

void take_write_lease(int fd, bool shared) {
  leased_fd = -1;
  if (shared) {
    lease = Lease::shared;
    return;
  }
  struct sigaction a {};
  a.sa_sigaction = on_break;
  a.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
  ::sigemptyset(&a.sa_mask);
  break_signal_before = ::fcntl(fd, F_GETSIG);
  if (break_signal_before < 0 || ::fcntl(fd, F_GETOWN_EX, &owner_before) != 0 ||
      ::sigaction(kBreakSignal, &a, &break_before) != 0) {
    not_had_error = errno;
    lease = Lease::not_had;
    return;
  }
  for (bool& handled : stop_handled) handled = false;
  lease = Lease::held;
  leased_fd = fd;
  if (::fcntl(fd, F_SETSIG, kBreakSignal) == 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
    // The kernel sends the break to the whole process: this thread, which holds it off while a
    // take-back looks and cuts, takes it instead. Where it cannot, kept still defers the release.
    const struct f_owner_ex me {F_OWNER_TID, static_cast<pid_t>(::syscall(SYS_gettid))};
    (void)::fcntl(fd, F_SETOWN_EX, &me);
    handle_stops();
    return;
  }
  const int error = errno;
  leased_fd = -1;
  (void)put_back(fd);  // no lease, whatever else could not be put back
  not_had_error = error;
  lease = error == EAGAIN || error == EBUSY ? Lease::refused : Lease::not_had;
}

void move_write_lease(int fd) {
  if (leased_fd >= 0) leased_fd = fd;
}

Lease write_lease_now() {
  const int fd = leased_fd;
  if (fd < 0 || lease != Lease::held) return lease;
  // A break begun shows at once, before its signal is handled: the kernel then reports the
  // lease it is being broken to.
  if (::fcntl(fd, F_GETLEASE) != F_WRLCK) {
    Lease held = Lease::held;
    lease.compare_exchange_strong(held, Lease::broken);
  }
  return lease;
}

bool release_write_lease() {
  const int fd = leased_fd;
  if (fd < 0) return true;
  leased_fd = -1;
  // Released already, by a break or a stop, when the kernel finds none.
  const bool released = ::fcntl(fd, F_SETLEASE, F_UNLCK) == 0 || errno == EAGAIN;
  return put_back(fd) && released;
}

void add_lease_signals(sigset_t* set) {
  ::sigaddset(set, kBreakSignal);
  for (const int sig : kStopSignals) ::sigaddset(set, sig);
}

LeaseKept::LeaseKept() {
  sigset_t set;
  ::sigemptyset(&set);
  add_lease_signals(&set);
  ::pthread_sigmask(SIG_BLOCK, &set, &before_);
  kept = true;
}

LeaseKept::~LeaseKept() {
  kept = false;
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

const char* left_for(Lease why) {
  switch (why) {
    case Lease::held: return "";
    case Lease::refused: return "another process had it open when the write began";
    case Lease::shared: return "another process shares its open";
    case Lease::broken: return "another process opened it during the write";
    case Lease::given_up: return "the write was stopped meanwhile";
    case Lease::not_had: break;
  }
  if (not_had_error == EACCES || not_had_error == EPERM) return "another user owns it, so no lease could be had on it";
  if (not_had_error == EINVAL || not_had_error == ENOSYS || not_had_error == EOPNOTSUPP)
    return "its file system keeps no leases";
  return "no lease could be had on it";
}

}  // namespace platform
