// What a program on an X display does when the display, its window or an X request fails
// under it.
#pragma once

#include <SDL.h>

#include <forward_list>
#include <string>

namespace platform {

// Xlib's defaults for a broken connection or a failed request print several lines and exit
// with status 1. While one of these lives (the program's own run), a connection that breaks
// while the window opens (the server gone) ends the program as a display that cannot be had
// does: one line saying what was tried, status 2. Once the window is open, the program ends
// as closing its window does, quietly with status 0, when the connection breaks (the server
// gone, or the window killed as xkill does) or when a request fails on its own window once
// that is destroyed (by another client, or by the program itself while it shuts down: a
// request SDL sent before, to wake itself, may reach the server only after). Any other
// failed request prints one line saying what failed and exits with status 1. Each line goes
// to the stderr the program had when this was made, also while what SDL writes there as its
// video starts is being caught, and starts with the program's name. Either way the process
// ends at once without unwinding: SDL's teardown would wait on a dead connection.
//
// SIGPIPE is ignored while this lives, so that a write to a connection the server has closed
// comes back to Xlib as an error, which its handler turns into the end above, instead of
// killing the process silently.
//
// Made before SDL's video starts, so that every connection SDL opens is covered from its
// first request (Xlib has one handler of each kind for all of a process's connections, and
// keeps one that is set when it opens a connection); and SDL puts back the error handler it
// found when it shuts down, just before it closes its connections, which is where a late
// error arrives.
class XFailures {
 public:
  explicit XFailures(const std::string& name);  // the program's, which starts each line
  ~XFailures();  // Xlib's own handlers again
  XFailures(const XFailures&) = delete;
  XFailures& operator=(const XFailures&) = delete;

  // Until watch(): the line (no name before it, no line end) that a broken connection ends
  // the program with, saying what was being tried.
  void starting(const std::string& line);
  // The window is open: `window` is the program's own from now on (and SDL reports the X
  // window's destruction), and a broken connection ends the program quietly. Only on SDL's
  // x11 driver; before this call no window is the program's own.
  void watch(SDL_Window* window);
  // The program is closing its window and the display.
  void shutting_down();

 private:
  // Every line given to starting(), kept while this lives: the handler reads the last one
  // without a lock, from whichever thread Xlib finds the connection broken on.
  std::forward_list<std::string> lines_;
};

// Whether a failed request ends the program quietly: one about the program's own window
// (`own`, 0 for none) once the server says it is gone (BadWindow, BadDrawable), or any one
// about it while the program shuts down. An error about the window while it lives is a
// fault like any other.
bool x_error_ends_quietly(int error_code, unsigned long resource, unsigned long own, bool shutting_down);

// Whether `e` reports that the X window behind `window` was destroyed (by another client).
bool x_window_destroyed(const SDL_Event& e, SDL_Window* window);

}  // namespace platform
