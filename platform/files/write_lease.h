// A write lease (fcntl F_SETLEASE F_WRLCK) on a regular file that write_output opened by its
// name: the one proof that the bytes a failed write would take back are the write's own.
//
// The kernel grants the lease only while no other open of the file exists, to the file's owner
// or a process that may take leases (CAP_LEASE), on a file system that keeps leases (a local
// one). Any other process's open of the file, to read or to write, and any truncate of it,
// then breaks the lease: the kernel signals the holder (SIGURG here, ignored by default) and
// keeps the other waiting until the lease is released. Held unbroken from before the write's
// first byte to its take-back, the lease shows that no other process has opened the file since
// the write began, on any file system and whatever its times. The open it is on is the tool's
// own, handed to no other process (opened close-on-exec), so a SIGKILL, which ends the open,
// ends the lease with it.
//
// The lease never keeps another process waiting for long:
//   - a break is answered at once: the handler releases the lease and notes it broken;
//   - a stop by Ctrl-Z (SIGTSTP), SIGTTIN or SIGTTOU gives the lease up before the process
//     stops, so that a stopped write holds no other process back: from the lease's first
//     instant (the stops are handled before it is asked for) to its release (its descriptor,
//     which a stop's handler releases it on, let go of only once it is released), and on whichever
//     thread the stop comes (one that comes while a take-back keeps the lease waits for it on
//     the thread keeping it, the lease then released). A stop the system discards (in a process
//     group that no parent in its session could continue) has given the lease up all the same:
//     the lease is then said given up for a stop that never came, not stopped.
// Left: a process stopped by SIGSTOP, which no handler sees, while it holds a lease keeps
// another open of the file waiting until it goes on or, at most, for the kernel's
// lease-break-time (/proc/sys/fs/lease-break-time, 45 s by default), after which the kernel
// takes the lease back itself.
//
// One lease is held at a time in a process: the write under way's (write_under_way.h), which
// its signals' handlers reach through lease_under_way(). The calls marked so may be made in a
// signal's handler.
#pragma once

#include <fcntl.h>
#include <signal.h>

#include <atomic>

namespace platform {

// What became of the lease on the file being written.
enum class Lease {
  held,         // held unbroken since it was taken
  refused,      // another open of the file was there when it was asked for
  not_had,      // the process may not take one (not the owner), or the file system keeps none
  broken,       // another process opened or truncated the file since it was taken
  given_up,     // given up when the process was stopped
  not_stopped,  // given up for a stop that never came (discarded in an orphaned process group)
};

class WriteLease {
 public:
  // Takes a write lease on `fd`, a regular file this process opened for writing, and directs
  // its break to the calling thread. The ending signals should be held.
  void take(int fd);
  // Moves the lease to `fd`, another descriptor of the same open (a copy made with F_DUPFD),
  // which the lease then lives on after the first is closed. Signal-safe.
  void move_to(int fd);
  // The lease as it stands: held only where it has been held unbroken and the kernel still
  // shows no break begun. Signal-safe.
  Lease now();
  // Releases the lease, if one is held, and puts back what taking it changed; whether all went.
  // The ending signals should be held. Signal-safe.
  bool release();
  // Why a file was left as it is, for a lease not held: "another process opened it during the
  // write"... Signal-safe.
  const char* left_for(Lease lease) const;

  // While one lives, in the calling thread, the lease is neither given up nor released for a
  // break, which then waits: a break begun after a look at now() cannot let another open in
  // before what the look allowed is done. The handlers of other threads defer to it too.
  // Signal-safe.
  class Kept {
   public:
    explicit Kept(WriteLease& lease);
    ~Kept();
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

   private:
    WriteLease& lease_;
    sigset_t before_;
  };

 private:
  // Its signals' handlers, on any thread: each reaches the lease as the write under way's.
  static void on_break(int, siginfo_t*, void*);
  static void on_stop(int sig, siginfo_t*, void*);
  void handle_stops();
  bool put_back(int fd);

  // Whether its signals are handled by it now: from its taking until it is released.
  std::atomic<bool> handling_{false};
  // The descriptor whose open holds the lease, or held it until a break or a stop released it,
  // until release() puts back what was changed; -1 when none.
  std::atomic<int> fd_{-1};
  std::atomic<Lease> state_{Lease::not_had};
  std::atomic<pid_t> kept_by_{0};  // the thread where a Kept lives, 0 if none: a break or a stop waits for it
  int not_had_error_ = 0;          // why the kernel granted no lease (errno)
  // What taking the lease changed, put back when it is released: the break signal's action,
  // the stop signals' (those handled, in the order of kStopSignals), the open's signal and
  // owner.
  struct sigaction break_before_ {};
  struct sigaction stop_before_[3] {};
  bool stop_handled_[3] = {};
  int break_signal_before_ = 0;
  struct f_owner_ex owner_before_ {};
};

// Adds to `set` the signals that give the lease up or answer its break: those a take-back
// holds off.
void add_lease_signals(sigset_t* set);

}  // namespace platform
