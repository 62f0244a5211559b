// The calls a page is made of, kept so that the page can be painted anew at another size:
// painting them in order onto a blank page shows the page. The window's Canvas
// (platform/window/canvas.h) keeps one, as does the browser's PageCalls
// (platform/web/page_calls.h), whose calls the page is handed when its canvas is resized. What
// is kept is a function of the calls alone, whatever the scale: a later call drops a call it
// makes unseen on the page taken as infinitely fine, so that what is kept stays in
// proportion to what the page shows however long a prompt takes keys:
//
//   - a clear drops everything;
//   - a fill within reach drops a call whose ink (Ink, call_geometry.h: the window's from
//     ink_of, painter.h; the browser's from shape_ink and text_ink_bound) its opaque box holds,
//     edges shared or not: the ink's reach in device pixels is taken at kSmallestScale, and
//     what lies past the page's edge is no ink;
//   - a call of the same shape (same_shape, draw_call.h), whatever its colours and whatever
//     came between, drops the earlier one: a thing drawn again, erased by drawing it in the
//     page colour, or a point moving over the same places.
//
// A clear, a fill in the page colour whose box meets no ink kept, and a call that paints
// nothing are not kept: they leave a page that shows no more than the calls kept.
#pragma once

#include <vector>

#include "platform/core/draw_call.h"
#include "platform/core/call_geometry.h"
#include "platform/core/surface.h"

namespace platform {

class ResizeLog {
 public:
  struct Kept {
    KeptCall call;
    Ink ink;
  };
  // What taking a call changed: the ink of each call it dropped, and whether it was kept
  // (after them all).
  struct Change {
    std::vector<Ink> dropped;
    bool kept = false;
  };

  // Takes call `c`, whose ink is `ink` (ink_of(c), or a box that holds it).
  Change take(const DrawCall& c, const Ink& ink);
  bool empty() const { return calls_.empty(); }
  std::size_t size() const { return calls_.size(); }
  const std::vector<Kept>& calls() const { return calls_; }

 private:
  std::vector<Kept> calls_;
};

}  // namespace platform
