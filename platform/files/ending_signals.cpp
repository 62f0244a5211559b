#include "platform/files/ending_signals.h"

#include <csignal>

namespace platform {

const std::vector<int>& ending_signals() {
  static const std::vector<int> list = [] {
    std::vector<int> out = {SIGHUP, SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE,  SIGUSR1,
                            SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
                            SIGPWR, SIGSYS};
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) out.push_back(sig);
    return out;
  }();
  return list;
}

}  // namespace platform
