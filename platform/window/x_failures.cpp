#include "platform/window/x_failures.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/write_all.h"

namespace platform {

namespace {

std::atomic<unsigned long> own_window{0};
std::atomic<bool> window_open{false};
std::atomic<bool> closing{false};
// What a connection broken before the window is open ends the program with (its line end
// included).
std::atomic<const std::string*> start_line{nullptr};
// Where the lines go: the stderr the program started with, which is not where fd 2 points
// while what SDL says as its video starts is being caught. Its copy is kept above 2: on a
// closed stdout it would take fd 1, and what the program prints there would go to stderr.
int real_stderr = -1;
// "NAME: ", which starts every line.
std::string line_start;
XErrorHandler xlib_error_handler = nullptr;
XIOErrorHandler xlib_io_error_handler = nullptr;
struct sigaction sigpipe_before {};

unsigned long x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

// What failed, in one line: the error, the request (by name where Xlib knows it: the core
// requests; an extension's by its numbers) and the resource it named.
std::string describe(Display* display, const XErrorEvent& e) {
  char error[160] = "";
  XGetErrorText(display, e.error_code, error, sizeof error);
  const std::string major = std::to_string(e.request_code);
  char name[80] = "";
  XGetErrorDatabaseText(display, "XRequest", major.c_str(), "", name, sizeof name);
  const std::string request = *name ? std::string(name) + " (" + major + ")"
                                    : "request " + major + "." + std::to_string(e.minor_code);
  char resource[32];
  std::snprintf(resource, sizeof resource, "0x%lx", e.resourceid);
  return line_start + "X request failed: " + error + " in " + request + " on resource " + resource;
}

void say(const std::string& line) { write_all(real_stderr >= 0 ? real_stderr : STDERR_FILENO, line); }

// Xlib ends the process itself if an I/O-error handler returns, so it does not; nothing may
// be torn down here either, since SDL's teardown would wait on the dead connection.
int display_lost(Display*) {
  if (window_open) std::_Exit(0);
  const std::string* line = start_line;
  say(line ? *line : line_start + "the connection to the X server was lost while the window opened.\n");
  std::_Exit(2);
}

int request_failed(Display* display, XErrorEvent* e) {
  if (x_error_ends_quietly(e->error_code, e->resourceid, own_window, closing)) std::_Exit(0);
  say(describe(display, *e) + "\n");
  std::_Exit(1);
}

}  // namespace

XFailures::XFailures(const std::string& name) {
  line_start = name + ": ";
  real_stderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  xlib_error_handler = XSetErrorHandler(request_failed);
  xlib_io_error_handler = XSetIOErrorHandler(display_lost);
  // A write to a connection the server has closed would otherwise kill the process with
  // SIGPIPE before Xlib sees the error: silently, whatever the state of the window.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &sigpipe_before);
}

XFailures::~XFailures() {
  XSetErrorHandler(xlib_error_handler);
  XSetIOErrorHandler(xlib_io_error_handler);
  sigaction(SIGPIPE, &sigpipe_before, nullptr);
  own_window = 0;
  window_open = false;
  closing = false;
  start_line = nullptr;
  if (real_stderr >= 0) close(real_stderr);
  real_stderr = -1;
}

void XFailures::starting(const std::string& line) {
  lines_.push_front(line_start + line + "\n");
  start_line = &lines_.front();
}

void XFailures::watch(SDL_Window* window) {
  own_window = x_window_of(window);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  window_open = true;
}

void XFailures::shutting_down() { closing = true; }

bool x_error_ends_quietly(int error_code, unsigned long resource, unsigned long own, bool shutting_down) {
  if (own == 0 || resource != own) return false;
  return shutting_down || error_code == BadWindow || error_code == BadDrawable;
}

bool x_window_destroyed(const SDL_Event& e, SDL_Window* window) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == x_window_of(window);
}

}  // namespace platform
