// The signals that may end a tool while it writes a file: each one whose default action ends
// a process (with a core or without) and that a handler can catch, so that a tool can take
// back a file it has not written whole before the signal ends it as it would have:
//   SIGHUP SIGINT SIGQUIT SIGILL SIGTRAP SIGABRT SIGBUS SIGFPE SIGUSR1 SIGSEGV SIGUSR2 SIGALRM
//   SIGTERM SIGSTKFLT SIGXCPU SIGVTALRM SIGPROF SIGIO (SIGPOLL) SIGPWR SIGSYS and the real-time
//   signals SIGRTMIN to SIGRTMAX.
// Left out: SIGKILL and SIGSTOP, which no handler can catch (a file they leave is noticed by
// the next run: record-pages removes a temporary file of its own); SIGPIPE and SIGXFSZ, which
// every tool ignores, so that a write to a reader that has gone or past the file size limit
// fails as any write does (one line, exit 1) and ends nothing; SIGCHLD, SIGURG, SIGWINCH and
// SIGCONT, ignored by default; SIGTSTP, SIGTTIN and SIGTTOU, which stop a process, not end it.
// What their handler takes back: signal_take_back.h.
#pragma once

#include <signal.h>

#include <string>
#include <vector>

namespace platform {

// The list above, in the order of their numbers.
const std::vector<int>& ending_signals();

// A signal's name as a line gives it: "SIGHUP", "SIGRTMIN+2".
std::string signal_name(int sig);

// Holds the ending signals back while it lives: one that comes meanwhile is handled after.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// All the ending signals, to hold them back or to block them in a handler.
sigset_t ending_signal_set();

}  // namespace platform
