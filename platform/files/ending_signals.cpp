/*
 * Builds the list of ending signals once and derives from it the set that a scoped hold blocks in
 * the calling thread.
 */
#include "platform/files/ending_signals.h"

#include <pthread.h>
#include <string.h>  // sigabbrev_np

#include <csignal>

namespace platform {

const std::vector<int>& ending_signals() {
  static const std::vector<int> list = [] {
    std::vector<int> out = {SIGHUP, SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE,  SIGUSR1,
                            SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
                            SIGPWR, SIGSYS};
    // The C library may keep some real-time signals for itself, so the bounds are known only at
    // run time.
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) out.push_back(sig);
    return out;
  }();
  return list;
}

std::string signal_name(int sig) {
  // Gives "HUP" for SIGHUP, but null for a real-time signal, named by its offset below.
  if (const char* abbreviation = sigabbrev_np(sig)) return std::string("SIG") + abbreviation;
  return "SIGRTMIN+" + std::to_string(sig - SIGRTMIN);
}

sigset_t ending_signal_set() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int sig : ending_signals()) ::sigaddset(&set, sig);
  return set;
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t set = ending_signal_set();
  ::pthread_sigmask(SIG_BLOCK, &set, &before_);
}

// Restores the saved mask rather than unblocking the set, so a nested hold leaves the outer one in
// force.
EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace platform
