#include "platform/files/write_lease.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/where_names_lead.h"
#include "platform/files/write_under_way.h"

namespace platform {

namespace {

constexpr int kBreakSignal = SIGURG;
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// Asks the kernel for a write lease on `fd`, which it refuses while the file has any other
// open, this process's own included: asked again once the program's own reads of the file, a
// standard input the caller opened on it (`< f`), are let go of. Whether it was granted.
bool ask_for_lease(int fd) {
  if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) return true;
  const int error = errno;
  if (error == EAGAIN && let_go_of_started_reads(fd)) return ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
  errno = error;
  return false;
}

}  // namespace

// What a handler reads on any thread.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
              std::atomic<Lease>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

void WriteLease::take(int fd) {
  fd_ = -1;
  struct sigaction a {};
  a.sa_sigaction = on_break;
  a.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
  ::sigemptyset(&a.sa_mask);
  break_signal_before_ = ::fcntl(fd, F_GETSIG);
  if (break_signal_before_ < 0 || ::fcntl(fd, F_GETOWN_EX, &owner_before_) != 0 ||
      ::sigaction(kBreakSignal, &a, &break_before_) != 0) {
    not_had_error_ = errno;
    state_ = Lease::not_had;
    return;
  }
  state_ = Lease::held;
  handling_ = true;
  handle_stops();  // before the lease is had: a stop from its first instant gives it up
  fd_ = fd;
  if (::fcntl(fd, F_SETSIG, kBreakSignal) == 0 && ask_for_lease(fd)) {
    // The kernel sends the break to the whole process: this thread, which holds it off while a
    // take-back looks and cuts, takes it instead. Where it cannot, kept_by_ still defers the
    // release.
    const struct f_owner_ex me {F_OWNER_TID, static_cast<pid_t>(::syscall(SYS_gettid))};
    (void)::fcntl(fd, F_SETOWN_EX, &me);
    // A stop that came before the lease was had gave it up already: it is not kept.
    if (state_ != Lease::held) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
    return;
  }
  const int error = errno;
  fd_ = -1;
  (void)put_back(fd);  // no lease, whatever else could not be put back
  handling_ = false;
  not_had_error_ = error;
  state_ = error == EAGAIN || error == EBUSY ? Lease::refused : Lease::not_had;
}

void WriteLease::move_to(int fd) {
  if (fd_ >= 0) fd_ = fd;
}

Lease WriteLease::now() {
  const int fd = fd_;
  if (fd < 0 || state_ != Lease::held) return state_;
  // A break begun shows at once, before its signal is handled: the kernel then reports the
  // lease it is being broken to.
  if (::fcntl(fd, F_GETLEASE) != F_WRLCK) {
    Lease held = Lease::held;
    state_.compare_exchange_strong(held, Lease::broken);
  }
  return state_;
}

bool WriteLease::release() {
  const int fd = fd_;
  if (fd < 0) return true;
  // Released already, by a break or a stop, when the kernel finds none. The descriptor is let
  // go of only after: a stop that comes before then, on any thread, finds it and releases the
  // lease itself before the process stops.
  const bool released = ::fcntl(fd, F_SETLEASE, F_UNLCK) == 0 || errno == EAGAIN;
  fd_ = -1;
  const bool all = put_back(fd) && released;
  handling_ = false;
  return all;
}

const char* WriteLease::left_for(Lease why) const {
  switch (why) {
    case Lease::held: return "";
    case Lease::refused: return "another process had it open when the write began";
    case Lease::broken: return "another process opened it during the write";
    case Lease::given_up: return "the write was stopped meanwhile";
    case Lease::not_stopped: return "its lease was given up for a stop that never came";
    case Lease::not_had: break;
  }
  if (not_had_error_ == EACCES || not_had_error_ == EPERM)
    return "another user owns it, so no lease could be had on it";
  if (not_had_error_ == EINVAL || not_had_error_ == ENOSYS || not_had_error_ == EOPNOTSUPP)
    return "its file system keeps no leases";
  return "no lease could be had on it";
}

// The break's handler: releases the lease at once, so that the other open waits no longer,
// and notes it broken; while a Kept lives, the release is left to its end. A release the
// kernel refuses leaves nothing else to do: the kernel ends the lease itself once the other
// has waited lease-break-time.
void WriteLease::on_break(int, siginfo_t*, void*) {
  const int error = errno;
  WriteLease& lease = lease_under_way();
  if (const int fd = lease.fd_; fd >= 0) {
    Lease held = Lease::held;
    lease.state_.compare_exchange_strong(held, Lease::broken);
    if (lease.kept_by_ == 0) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  }
  errno = error;
}

// A stop signal's handler: gives the lease up, then lets the signal do what it did before
// (stop the process). A stop that comes to another thread while a take-back keeps the lease is
// sent on to the thread keeping it, where it waits until the take-back is done and the lease
// released. Where the stop was the signal's default, it is made here, and this handler is in
// place again once the process goes on, for the next stop: a lease had after a first stop
// (one that came as it was being taken) is then given up by the next as well. A stop the
// system discarded (a process group with no parent in its session to continue it: the kernel
// stops no such process) leaves the lease given up all the same, for a stop that never came:
// the thread slept for none (it stops only by a voluntary switch, and none other comes
// between).
void WriteLease::on_stop(int sig, siginfo_t*, void*) {
  const int error = errno;
  WriteLease& lease = lease_under_way();
  const pid_t keeper = lease.kept_by_;
  if (keeper != 0 && keeper != static_cast<pid_t>(::syscall(SYS_gettid))) {
    (void)::syscall(SYS_tgkill, ::getpid(), keeper, sig);
    errno = error;
    return;
  }
  std::size_t i = 0;
  while (i < std::size(kStopSignals) && kStopSignals[i] != sig) ++i;
  if (!lease.handling_ || i == std::size(kStopSignals)) {  // unreachable: its actions are back before it ends
    (void)::signal(sig, SIG_DFL);
    (void)::raise(sig);
    errno = error;
    return;
  }
  // Given up by this stop: held, or given up by one before that never came.
  Lease was = Lease::held;
  const bool gave_up = lease.state_.compare_exchange_strong(was, Lease::given_up) ||
                       (was == Lease::not_stopped && lease.state_.compare_exchange_strong(was, Lease::given_up));
  // Released whatever the state: a break noted on another thread may not have released it yet.
  if (const int fd = lease.fd_; fd >= 0) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  struct sigaction mine {};
  (void)::sigaction(sig, &lease.stop_before_[i], &mine);
  (void)::raise(sig);  // blocked in its own handler: delivered as it returns, or as it is let in below
  if (lease.stop_before_[i].sa_handler == SIG_DFL) {
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, sig);
    struct rusage before {}, after {};
    const bool counted = ::getrusage(RUSAGE_THREAD, &before) == 0;
    (void)::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);  // stopped here until continued
    if (gave_up && counted && ::getrusage(RUSAGE_THREAD, &after) == 0 && after.ru_nvcsw == before.ru_nvcsw) {
      Lease given_up = Lease::given_up;
      lease.state_.compare_exchange_strong(given_up, Lease::not_stopped);
    }
    if (lease.handling_) (void)::sigaction(sig, &mine, nullptr);
  }
  errno = error;
}

// Handles the stop signals that the process does not ignore, as on_stop.
void WriteLease::handle_stops() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    const int sig = kStopSignals[i];
    stop_handled_[i] = false;
    if (::sigaction(sig, nullptr, &stop_before_[i]) != 0 || stop_before_[i].sa_handler == SIG_IGN) continue;
    struct sigaction a {};
    a.sa_sigaction = on_stop;
    a.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
    ::sigemptyset(&a.sa_mask);
    stop_handled_[i] = ::sigaction(sig, &a, nullptr) == 0;
  }
}

// Puts back the break signal's action and those of the stop signals, and the open's signal
// and owner; whether all went back. Signal-safe.
bool WriteLease::put_back(int fd) {
  bool all = ::fcntl(fd, F_SETSIG, break_signal_before_) == 0;
  all = ::fcntl(fd, F_SETOWN_EX, &owner_before_) == 0 && all;
  all = ::sigaction(kBreakSignal, &break_before_, nullptr) == 0 && all;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    if (stop_handled_[i]) all = ::sigaction(kStopSignals[i], &stop_before_[i], nullptr) == 0 && all;
  return all;
}

WriteLease::Kept::Kept(WriteLease& lease) : lease_(lease) {
  sigset_t set;
  ::sigemptyset(&set);
  add_lease_signals(&set);
  ::pthread_sigmask(SIG_BLOCK, &set, &before_);
  lease_.kept_by_ = static_cast<pid_t>(::syscall(SYS_gettid));
}

WriteLease::Kept::~Kept() {
  lease_.kept_by_ = 0;
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void add_lease_signals(sigset_t* set) {
  ::sigaddset(set, kBreakSignal);
  for (const int sig : kStopSignals) ::sigaddset(set, sig);
}

}  // namespace platform
