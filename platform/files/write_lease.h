// A write lease (fcntl F_SETLEASE F_WRLCK) on the regular file write_output is writing: the
// one proof that the bytes a failed write would take back are the write's own.
//
// The kernel grants the lease only while no other open of the file exists, to the file's owner
// or a process that may take leases (CAP_LEASE), on a file system that keeps leases (a local
// one). Any other process's open of the file, to read or to write, and any truncate of it,
// then breaks the lease: the kernel signals the holder (SIGURG here, ignored by default) and
// keeps the other waiting until the lease is released. Held unbroken from before the write's
// first byte to its take-back, the lease shows that no other process has opened the file since
// the write began, on any file system and whatever its times. Only a process sharing the
// holder's own open of the file (one open handed to several processes, as a shell's
// `{ ...; } >> f` hands it) writes without breaking it.
//
// The lease never keeps another process waiting for long:
//   - a break is answered at once: the handler releases the lease and notes it broken;
//   - a stop by Ctrl-Z (SIGTSTP), SIGTTIN or SIGTTOU gives the lease up before the process
//     stops, so that a stopped write holds no other process back;
//   - no lease is taken on an open that another process shares, whose open outlives this one:
//     a lease there would stay after a SIGKILL, keeping every other open of the file waiting.
//     The processes looked at are those this one may inspect (its own user's, or all for
//     root); an open shared with another user's process is not seen.
// Left: a process stopped by SIGSTOP, which no handler sees, while it holds a lease keeps
// another open of the file waiting until it goes on or, at most, for the kernel's
// lease-break-time (/proc/sys/fs/lease-break-time, 45 s by default), after which the kernel
// takes the lease back itself.
//
// One lease at a time, on one descriptor. The calls marked so may be made in a signal's
// handler.
#pragma once

#include <signal.h>

namespace platform {

// What became of the lease on the file being written.
enum class Lease {
  held,      // held unbroken since it was taken
  refused,   // another open of the file was there when it was asked for
  shared,    // not asked for: another process shares the open it would be on
  not_had,   // the process may not take one (not the owner), or the file system keeps none
  broken,    // another process opened or truncated the file since it was taken
  given_up,  // given up when the process was stopped
};

// Whether another process holds the open `fd` is (the same open, not another open of its
// file): as far as the processes this one may inspect show. Counted so where the system
// cannot compare opens. Not for a signal's handler.
bool open_shared_with_another_process(int fd);

// Takes a write lease on `fd`, a regular file open for writing, unless `shared` (not asked
// for); directs its break to the calling thread. The ending signals should be held.
void take_write_lease(int fd, bool shared);

// Moves the lease to `fd`, another descriptor of the same open (a copy made with F_DUPFD),
// which the lease then lives on after the first is closed. Signal-safe.
void move_write_lease(int fd);

// The lease as it stands: held only where it has been held unbroken and the kernel still
// shows no break begun. Signal-safe.
Lease write_lease_now();

// Releases the lease, if one is held, and puts back what taking it changed; whether all went.
// The ending signals should be held. Signal-safe.
bool release_write_lease();

// Adds to `set` the signals that give the lease up or answer its break: those a take-back
// holds off.
void add_lease_signals(sigset_t* set);

// While it lives, in the calling thread, the lease is neither given up nor released for a
// break, which then waits: a break begun after a look at write_lease_now() cannot let another
// open in before what the look allowed is done. The handlers of other threads defer to it
// too. Signal-safe.
class LeaseKept {
 public:
  LeaseKept();
  ~LeaseKept();
  LeaseKept(const LeaseKept&) = delete;
  LeaseKept& operator=(const LeaseKept&) = delete;

 private:
  sigset_t before_;
};

// Why a file was left as it is, for a lease not held: "another process opened it during the
// write"... Signal-safe.
const char* left_for(Lease lease);

}  // namespace platform
