#include "bench/run_end.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/core/write_all.h"
#include "platform/files/ending_signals.h"
#include "platform/files/signal_take_back.h"

namespace bench {

namespace {

// kEnding: a signal is ending the run, its line (if any) written.
enum State { kMeasuring, kFinishing, kSettled, kEnding };

std::atomic<int> state{kMeasuring};
std::atomic<int> settled_code{0};
// The lines, made before any handler may need them: a handler only writes them. A signal's
// line is at its number.
std::vector<std::string> signal_lines;
std::string lost_line, gone_line;
XErrorHandler x_request_failed = nullptr;

// A fault the kernel found: the instruction that made it makes it again once the handler
// returns, with what the kernel found.
bool fault_found(int sig, const siginfo_t* info) {
  return info && info->si_code > 0 && (sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE);
}

// Runs after take_back_writes_on_signals' handler has taken back the write under way. Only
// the first signal of a run that is measuring writes its line.
void on_signal(int sig, siginfo_t* info, void*) {
  int measuring = kMeasuring;
  if (state.compare_exchange_strong(measuring, kEnding)) platform::write_all(STDERR_FILENO, signal_lines[sig]);
  signal(sig, SIG_DFL);
  if (!fault_found(sig, info)) raise(sig);  // delivered once the handler returns: the process ends by it
}

[[noreturn]] void end_unfinished(const std::string& line) {
  if (state == kSettled) std::_Exit(settled_code);
  platform::write_all(STDERR_FILENO, line);
  std::_Exit(kUnfinished);
}

// Xlib ends the process itself should this return.
int on_x_connection_lost(Display*) { end_unfinished(lost_line); }

int on_x_request_failed(Display* display, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) end_unfinished(gone_line);
  if (state == kSettled && settled_code != 0) std::_Exit(settled_code);
  return x_request_failed ? x_request_failed(display, e) : 0;
}

}  // namespace

void end_on_signals(const std::string& measured) {
  const std::string before = " ended the run before " + measured + " was measured\n";
  signal_lines.assign(NSIG, std::string());
  for (const int sig : platform::ending_signals())
    signal_lines[sig] = "window_bench: " + platform::signal_name(sig) + before;
  lost_line = "window_bench: the connection to the X server was lost before " + measured + " was measured\n";
  gone_line = "window_bench: the window was closed before " + measured + " was measured\n";
  struct sigaction a {};
  a.sa_sigaction = on_signal;
  a.sa_flags = SA_SIGINFO;
  sigemptyset(&a.sa_mask);
  for (const int sig : platform::ending_signals()) sigaddset(&a.sa_mask, sig);
  // Only where the default would end it: a signal the caller ignored stays ignored, and a
  // handler set before (a sanitizer's) keeps its signal.
  for (const int sig : platform::ending_signals()) {
    struct sigaction was {};
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_DFL) sigaction(sig, &a, nullptr);
  }
  // Over those: the write under way taken back first, then the handler above.
  platform::take_back_writes_on_signals();
}

void end_on_x_loss() {
  XSetIOErrorHandler(on_x_connection_lost);
  x_request_failed = XSetErrorHandler(on_x_request_failed);
}

void finishing() {
  int measuring = kMeasuring;
  state.compare_exchange_strong(measuring, kFinishing);
}

void settled(int code) {
  settled_code = code;
  state = kSettled;
}

}  // namespace bench
