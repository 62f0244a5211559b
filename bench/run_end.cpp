#include "bench/run_end.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/core/write_all.h"

namespace bench {

namespace {

enum State { kMeasuring, kFinishing, kSettled };

std::atomic<int> state{kMeasuring};
std::atomic<int> settled_code{0};
std::atomic<int> signal_held{0};
// The lines, made before any handler may need them: a handler only writes them.
std::string sigterm_line, sigint_line, lost_line, gone_line;
XErrorHandler x_request_failed = nullptr;

void end_by(int sig) {
  signal(sig, SIG_DFL);
  raise(sig);  // delivered once the handler returns: the process ends by it
}

void on_signal(int sig) {
  if (state == kFinishing) {
    signal_held = sig;
    return;
  }
  if (state == kMeasuring) platform::write_all(STDERR_FILENO, sig == SIGINT ? sigint_line : sigterm_line);
  end_by(sig);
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
  sigterm_line = "window_bench: SIGTERM" + before;
  sigint_line = "window_bench: SIGINT" + before;
  lost_line = "window_bench: the connection to the X server was lost before " + measured + " was measured\n";
  gone_line = "window_bench: the window was closed before " + measured + " was measured\n";
  struct sigaction a {};
  a.sa_handler = on_signal;
  sigemptyset(&a.sa_mask);
  sigaction(SIGTERM, &a, nullptr);
  sigaction(SIGINT, &a, nullptr);
}

void end_on_x_loss() {
  XSetIOErrorHandler(on_x_connection_lost);
  x_request_failed = XSetErrorHandler(on_x_request_failed);
}

void finishing() { state = kFinishing; }

void settled(int code) {
  settled_code = code;
  state = kSettled;
  if (const int sig = signal_held; sig != 0) end_by(sig);
}

}  // namespace bench
