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
#pragma once

#include <vector>

namespace platform {

// The list above, in the order of their numbers.
const std::vector<int>& ending_signals();

}  // namespace platform
