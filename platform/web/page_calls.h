// What the browser's page is made of, on the program's side: the calls drawn since the page
// was last painted (the next Frame, frame.h) and the calls it shows (a ResizeLog,
// platform/core/resize_log.h, the window's rule), from which the page is painted anew when
// its canvas changes size. So the page keeps no calls of its own, and what is kept stays in
// proportion to what the page shows, however many keys it takes.
//
// The browser has no fonts on this side: a text's ink is taken as text_ink_bound
// (call_geometry.h), a box that holds it, so a text is dropped only by what hides that box.
// The log reckons with every scale from kSmallestScale up, as the window's does; a canvas
// shown smaller than that (a page under 683 device pixels wide) may show a device pixel's
// trace of a dropped call's edge after a resize.
#pragma once

#include "platform/core/resize_log.h"
#include "platform/web/frame.h"

namespace platform {

// The ink the browser's log reckons a call with: shape_ink, or a text's text_ink_bound.
Ink browser_ink(const DrawCall& call);

class PageCalls {
 public:
  // Takes a call into the next frame, and keeps it for the log (nothing for one that is not
  // paintable).
  void draw(const DrawCall& call);
  // The calls drawn since the frame was last emptied.
  Frame& frame() { return frame_; }
  // Hands the calls drawn since the last settle() to the log: done once their frame is painted,
  // while the page waits for a key, so that a key's step reaches the canvas without it.
  void settle();
  // The whole page: every call kept, in order, as one frame (valid until the next call).
  const Frame& kept();
  std::size_t kept_calls();

 private:
  Frame frame_;
  Frame kept_;
  std::vector<KeptCall> drawn_;  // since the last settle()
  ResizeLog log_;
};

}  // namespace platform
