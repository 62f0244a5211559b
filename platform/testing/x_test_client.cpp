/*
 * Acts on and looks into another process's window over an X connection of its own. A test finds
 * the window by process id and hands its id to the calls that send it events, destroy it or read a
 * pixel. Xlib queues requests, so the calls that change something end in XSync, which returns once
 * the server has handled them. The check for a sleeping thread uses no X: it reads /proc.
 */
#include "platform/testing/x_test_client.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <sys/syscall.h>

#include <fstream>
#include <stdexcept>

namespace platform::testing {

XTestClient::XTestClient(const char* display) : display_(XOpenDisplay(display)) {
  if (!display_) throw std::runtime_error("cannot open the display");
}

XTestClient::~XTestClient() { XCloseDisplay(display_); }

::Window XTestClient::window_of(pid_t pid) {
  // True looks the atom up without creating it: if no client has ever named it, no window can
  // carry the property.
  const Atom wm_pid = XInternAtom(display_, "_NET_WM_PID", True);
  ::Window root = 0, parent = 0, *children = nullptr, found = 0;
  unsigned n = 0;
  if (wm_pid == None || !XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    // Xlib hands format-32 items over as longs, 8 bytes each on 64-bit Linux, hence the read
    // through unsigned long.
    if (XGetWindowProperty(display_, children[i], wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                           &data) == Success &&
        data && format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
      found = children[i];
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

unsigned long XTestClient::centre_pixel(::Window w) {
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
  // Errors arrive asynchronously, so they are drawn in while the ignoring handler is still set;
  // Xlib's default handler would end the process.
  XSync(display_, False);
  XSetErrorHandler(before);
  return p;
}

void XTestClient::press_key(::Window w, const std::string& key) {
  // Latin-1 keysyms equal their character codes ("a" is 0x61); an empty key throws from at().
  const KeySym sym = key == "\r"   ? XK_Return
                     : key == "\b" ? XK_BackSpace
                     : key == "\f" ? XK_Delete
                                   : static_cast<KeySym>(static_cast<unsigned char>(key.at(0)));  // Latin-1
  const KeyCode code = XKeysymToKeycode(display_, sym);
  if (code == 0) throw std::invalid_argument("no key gives " + key);
  XEvent e{};
  e.xkey.display = display_;
  e.xkey.window = w;
  e.xkey.root = DefaultRootWindow(display_);
  e.xkey.same_screen = True;
  e.xkey.keycode = code;
  // The shifted symbol of its key ('+' on most layouts) needs Shift held.
  e.xkey.state = XkbKeycodeToKeysym(display_, code, 0, 0) == sym ? 0 : ShiftMask;
  for (int type : {KeyPress, KeyRelease}) {
    e.type = type;
    XSendEvent(display_, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
  XSync(display_, False);
}

void XTestClient::ask_to_close(::Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window,
  // whatever that client selected.
  XSendEvent(display_, w, False, NoEventMask, &e);
  XSync(display_, False);
}

void XTestClient::destroy(::Window w) {
  XDestroyWindow(display_, w);
  XSync(display_, False);
}

void XTestClient::grab_server() {
  XGrabServer(display_);
  XSync(display_, False);
}

void XTestClient::ungrab_server() {
  XUngrabServer(display_);
  XSync(display_, False);
}

bool asleep_in_poll(pid_t tid, int ms, pid_t pid) {
  // "NUMBER ARG1 ARG2 ARG3 ..." in hexadecimal while it is blocked in a call; poll's third
  // argument is its timeout in milliseconds.
  std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/syscall");
  long call = -1;
  unsigned long fds = 0, nfds = 0, timeout = 0;
  // A thread that is not blocked reads "running", which is no number, so the stream fails and the
  // answer is false, as for a thread that has gone.
  f >> call >> std::hex >> fds >> nfds >> timeout;
  if (!f) return false;
#ifdef SYS_poll
  if (call == SYS_poll) {
    // Cut to 32 bits, 0xffffffff becomes -1, the endless wait, which is refused even when `ms` is
    // negative.
    const int wait = static_cast<int>(static_cast<unsigned>(timeout));
    return wait >= 0 && wait >= ms;
  }
#endif
  return call == SYS_ppoll;  // its timeout is behind a pointer: taken as long enough
}

}  // namespace platform::testing
