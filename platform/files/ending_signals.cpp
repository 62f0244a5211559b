#include "platform/files/ending_signals.h"

#include <vector>

namespace platform {

namespace {

std::vector<int> make_list() {
  std::vector<int> list = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM,   SIGTERM, SIGUSR1,
                           SIGUSR2, SIGPOLL, SIGPROF,   SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR};
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.push_back(sig);  // from the first the C library leaves free
  return list;
}

sigset_t make_set() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int sig : ending_signals()) ::sigaddset(&set, sig);
  return set;
}

}  // namespace

std::span<const int> ending_signals() {
  static const std::vector<int> list = make_list();
  return list;
}

const sigset_t& ending_signal_set() {
  static const sigset_t set = make_set();
  return set;
}

}  // namespace platform
