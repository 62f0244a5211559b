// The signals that end a program by default and that it can catch, sent to end it: the one
// list of every tool that, ended by a signal, first puts right what it was writing and then
// ends by that signal (platform::take_back_writes_on_signals in files.h).
#pragma once

#include <signal.h>

#include <span>

namespace platform {

// SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF,
// SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR and every real-time signal. A program's own faults
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS) are not among them, nor
// SIGXFSZ, which the writers ignore (ignore_file_size_signal).
std::span<const int> ending_signals();

// ending_signals() as a set, for a handler's mask.
const sigset_t& ending_signal_set();

// Holds the ending signals back while it lives: one that comes meanwhile is handled after.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() { ::pthread_sigmask(SIG_BLOCK, &ending_signal_set(), &before_); }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace platform
