// For window tests: a second X client, on a connection of its own, that does to a program's
// window what the user or another program on the desktop could (press a key in it, ask it to
// close as a window manager's close button does, destroy it as `xdotool windowclose` does),
// grabs the server to hold the program's own requests back meanwhile, and reads what a
// window shows. In platform_testing, the one test library that links an X library
// itself.
//
// It speaks XCB, not Xlib: every error the server answers it with comes back to the call that
// caused it, which takes it as its answer (a window that is gone shows nothing and has no
// pid). Xlib instead hands errors to one handler for the whole process, which the program's
// own X connections under test use (the window's, and x_failures.h's handlers, which end the
// process on an error they do not expect); nothing here touches it, from whichever thread.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

namespace platform::testing {

// An X window's id (an XID, which always fits in 32 bits).
using XWindow = std::uint32_t;

// What a window shows: its size and its pixels (0xRRGGBB, on a 24-bit screen), row by row.
struct WindowPixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// A rectangle drawn into a window: x0 <= x < x1, y0 <= y < y1.
struct SentRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class SecondXClient {
 public:
  // On DISPLAY's server, or on the one `display` names.
  explicit SecondXClient(const char* display = nullptr);
  ~SecondXClient();
  SecondXClient(const SecondXClient&) = delete;
  SecondXClient& operator=(const SecondXClient&) = delete;

  // The top-level window that process `pid` made (by its _NET_WM_PID); 0 if none. It reads
  // every top-level window of the server: for a child's window on a server of the test's own.
  // A test's window in its own process is window_testing.h's x_window. Windows that go
  // meanwhile are skipped.
  XWindow window_of(pid_t pid);

  // The colour (0xRRGGBB, on a 24-bit screen) that window `w` shows at its centre; 0 (black)
  // while it is not on the screen, or once it is gone.
  unsigned long centre_pixel(XWindow w);
  // All of what window `w` shows; nothing while it is not on the screen, or once it is gone.
  WindowPixels shown(XWindow w) { return shown(w, false); }

  // Each returns once the server has done it (has sent the events to the window's owner);
  // false if it could not (the window is gone, or the connection).
  // A key pressed and let go in `w`: "\r", "\b", "\f" (Delete) or one printable ASCII character.
  bool press_key(XWindow w, const std::string& key);
  // The window manager's request to close `w` (WM_DELETE_WINDOW).
  bool ask_to_close(XWindow w);
  bool destroy(XWindow w);
  // Notes from now on every rectangle drawn into `w` (by the DAMAGE extension), as a program
  // sends its window's image to the screen; false if the server cannot.
  bool watch(XWindow w);
  // The rectangles drawn into the window watched since the last call (or since watch), up to
  // every request the server has done by now.
  std::vector<SentRect> sent();
  // Gives `w` a size, as a client may where no window manager holds it to its hints.
  bool resize(XWindow w, int width, int height);
  bool grab_server();
  bool ungrab_server();

 private:
  WindowPixels shown(XWindow w, bool centre_only);
  std::uint32_t atom(const char* name);
  // The key that gives `sym` and whether Shift is held for it; throws if no key does.
  std::pair<std::uint8_t, bool> key_for(std::uint32_t sym);

  xcb_connection_t* connection_;
  XWindow root_ = 0;
  std::uint8_t first_keycode_ = 0;
  int syms_per_key_ = 0;
  std::vector<std::uint32_t> key_syms_;
  std::uint8_t damage_event_ = 0;  // the DAMAGE extension's notify event, once watching  // the server's keyboard map, read at the first key
};

// Whether thread `tid` of process `pid` (this one unless given) is asleep in poll(), as SDL's
// wait for events is, with a timeout of at least `ms`. An endless one is not: that is Xlib
// awaiting the server's reply.
bool asleep_in_poll(pid_t tid, int ms, pid_t pid = getpid());

}  // namespace platform::testing
