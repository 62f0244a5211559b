#include "platform/x_failures.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

std::atomic<unsigned long> own_window{0};
std::atomic<bool> closing{false};
XErrorHandler xlib_error_handler = nullptr;
XIOErrorHandler xlib_io_error_handler = nullptr;
bool io_handler_set = false;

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
  return std::string("X request failed: ") + error + " in " + request + " on resource " + resource;
}

// Xlib ends the process itself if an I/O-error handler returns, so it does not; nothing may
// be torn down here either, since SDL's teardown would wait on the dead connection.
int display_lost(Display*) { std::_Exit(0); }

int request_failed(Display* display, XErrorEvent* e) {
  if (x_error_ends_quietly(e->error_code, e->resourceid, own_window, closing)) std::_Exit(0);
  std::fprintf(stderr, "%s\n", describe(display, *e).c_str());
  std::_Exit(1);
}

}  // namespace

XFailures::XFailures() { xlib_error_handler = XSetErrorHandler(request_failed); }

XFailures::~XFailures() {
  XSetErrorHandler(xlib_error_handler);
  if (io_handler_set) XSetIOErrorHandler(xlib_io_error_handler);
  io_handler_set = false;
  own_window = 0;
  closing = false;
}

void XFailures::watch(SDL_Window* window) {
  own_window = x_window_of(window);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  xlib_io_error_handler = XSetIOErrorHandler(display_lost);
  io_handler_set = true;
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
