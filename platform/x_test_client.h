// For window tests: a second X client, on a connection of its own, that does to a program's
// window what another program on the desktop could (destroy it, as `xdotool windowclose`
// does), grabs the server to hold the program's own requests back meanwhile, and reads what
// a window shows.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace platform::testing {

class XTestClient {
 public:
  // On DISPLAY's server, or on the one `display` names.
  explicit XTestClient(const char* display = nullptr) : display_(XOpenDisplay(display)) {
    if (!display_) throw std::runtime_error("cannot open the display");
  }
  ~XTestClient() { XCloseDisplay(display_); }
  XTestClient(const XTestClient&) = delete;
  XTestClient& operator=(const XTestClient&) = delete;

  // The top-level window that process `pid` made (by its _NET_WM_PID); 0 if none.
  ::Window window_of(pid_t pid) {
    const Atom wm_pid = XInternAtom(display_, "_NET_WM_PID", True);
    ::Window root = 0, parent = 0, *children = nullptr, found = 0;
    unsigned n = 0;
    if (wm_pid == None || !XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0, left = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display_, children[i], wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                             &data) == Success &&
          data && format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
        found = children[i];
      if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
  }

  // The colour (0xRRGGBB, on a 24-bit screen) that window `w` shows at its centre; 0 (black)
  // while it is not on the screen, or once it is gone.
  unsigned long centre_pixel(::Window w) {
    // Its owner may close it meanwhile: an error here only means there is nothing to read.
    const XErrorHandler before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    unsigned long p = 0;
    XWindowAttributes a{};
    if (XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable) {
      if (XImage* image = XGetImage(display_, w, a.width / 2, a.height / 2, 1, 1, AllPlanes, ZPixmap)) {
        p = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
      }
    }
    XSync(display_, False);
    XSetErrorHandler(before);
    return p;
  }

  // Each returns once the server has done it.
  void destroy(::Window w) {
    XDestroyWindow(display_, w);
    XSync(display_, False);
  }
  void grab_server() {
    XGrabServer(display_);
    XSync(display_, False);
  }
  void ungrab_server() {
    XUngrabServer(display_);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

// Whether thread `tid` of process `pid` (this one unless given) is asleep in poll(), as SDL's
// wait for events is.
inline bool asleep_in_poll(pid_t tid, pid_t pid = getpid()) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/syscall");
  long call = -1;
  f >> call;
#ifdef SYS_poll
  if (call == SYS_poll) return true;
#endif
  return call == SYS_ppoll;
}

}  // namespace platform::testing
