#include "platform/files/signal_take_back.h"

#include <pthread.h>

#include <cerrno>
#include <csignal>

#include "platform/files/ending_signals.h"
#include "platform/files/write_lease.h"
#include "platform/files/write_under_way.h"

namespace platform {

namespace {

// What each ending signal did before take_back_writes_on_signals handled it: the default, or
// a handler set earlier (a sanitizer's, a tool's own).
struct sigaction ending_before[NSIG];

// A fault of the program's own: the instruction that made it makes it again when it runs again.
bool fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE; }

// The ending signals' handler: takes back the write under way, then does what the signal did
// before.
void take_back_and_end(int sig, siginfo_t* info, void* context) {
  struct ErrnoKept {  // for the code the signal came into, should the process go on
    const int error = errno;
    ~ErrnoKept() { errno = error; }
  } kept;
  const bool found_fault = info && info->si_code > 0 && fault(sig);
  if (!found_fault && send_on_to_writer(sig)) return;
  take_back_on_signal(sig);
  struct sigaction& before = ending_before[sig];
  // A fault the kernel found comes again, with what it found, to what handled it before.
  if (found_fault) {
    ::sigaction(sig, &before, nullptr);
    return;
  }
  // The default ends the process: raised again, it is delivered as this handler returns.
  if (before.sa_handler == SIG_DFL) {
    ::sigaction(sig, &before, nullptr);
    ::raise(sig);
    return;
  }
  // A handler of the caller's runs as the signal's own, this one staying in place for the
  // next: should it return, the process goes on without the write it took back.
  ::pthread_sigmask(SIG_BLOCK, &before.sa_mask, nullptr);  // as its own action would have
  const struct sigaction run = before;
  if (before.sa_flags & SA_RESETHAND) {
    before.sa_handler = SIG_DFL;
    before.sa_flags &= ~SA_SIGINFO;
  }
  if (run.sa_flags & SA_SIGINFO) run.sa_sigaction(sig, info, context);
  else run.sa_handler(sig);
}

}  // namespace

void take_back_writes_on_signals() {
  for (const int sig : ending_signals()) {
    struct sigaction was {};
    if (::sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;  // ignored by the caller: kept so
    ending_before[sig] = was;
    struct sigaction a {};
    a.sa_sigaction = take_back_and_end;
    a.sa_flags = SA_SIGINFO | SA_ONSTACK;  // on the stack set for a stack run short, if there is one
    a.sa_mask = ending_signal_set();
    add_lease_signals(&a.sa_mask);  // the lease kept through a take-back
    ::sigaction(sig, &a, nullptr);
  }
}

}  // namespace platform
