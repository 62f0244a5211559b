// For window tests: a second X client, on a connection of its own, that does to a program's
// window what the user or another program on the desktop could (press a key in it, ask it to
// close as a window manager's close button does, destroy it as `xdotool windowclose` does),
// grabs the server to hold the program's own requests back meanwhile, and reads what a
// window shows. In platform_testing, the one test library that links libX11.
#pragma once

#include <X11/X.h>  // ::Window, an X window's id
#include <sys/types.h>
#include <unistd.h>

#include <string>

struct _XDisplay;

namespace platform::testing {

class XTestClient {
 public:
  // On DISPLAY's server, or on the one `display` names.
  explicit XTestClient(const char* display = nullptr);
  ~XTestClient();
  XTestClient(const XTestClient&) = delete;
  XTestClient& operator=(const XTestClient&) = delete;

  // The top-level window that process `pid` made (by its _NET_WM_PID); 0 if none.
  ::Window window_of(pid_t pid);

  // The colour (0xRRGGBB, on a 24-bit screen) that window `w` shows at its centre; 0 (black)
  // while it is not on the screen, or once it is gone.
  unsigned long centre_pixel(::Window w);

  // Each returns once the server has done it (has sent the events to the window's owner).
  // A key pressed and let go in `w`: "\r", "\b", "\f" (Delete) or one printable ASCII character.
  void press_key(::Window w, const std::string& key);
  // The window manager's request to close `w` (WM_DELETE_WINDOW).
  void ask_to_close(::Window w);
  void destroy(::Window w);
  void grab_server();
  void ungrab_server();

 private:
  _XDisplay* display_;
};

// Whether thread `tid` of process `pid` (this one unless given) is asleep in poll(), as SDL's
// wait for events is, with a timeout of at least `ms`. An endless one is not: that is Xlib
// awaiting the server's reply.
bool asleep_in_poll(pid_t tid, int ms, pid_t pid = getpid());

}  // namespace platform::testing
