// The calls the window's page is made of, kept so that the page can be painted anew at
// another size. What later calls hide is not kept, so that what is kept stays in proportion
// to what the page shows, however long a prompt takes keys:
//
//   - a call whose ink a later clear or fill paints over whole (hides, below): every device
//     pixel the call may have changed ends up the later call's, whatever it left there (a
//     fill over the whole page drops everything before it);
//   - a wipe in the page colour over pixels that hold the page colour anyway.
//
// A call that exactly repeats the one drawn just before is neither painted nor kept (see
// Canvas::draw), so the screen and a page painted anew agree on it.
#pragma once

#include <vector>

#include "platform/core/draw_call.h"
#include "platform/core/painter.h"
#include "platform/core/surface.h"

namespace platform {

// Whether `later`, painted after a call with ink `earlier`, leaves every device pixel that
// call may have changed as `later` alone would, at every scale from `min_scale` up and every
// shift of the page: a fill within reach whose box holds the ink with a whole device pixel
// to spare beyond its reach on each side, or that reaches past the page's edge on that side.
bool hides(const DrawCall& later, const Ink& earlier, double min_scale);

class ResizeLog {
 public:
  struct Kept {
    KeptCall call;
    Ink ink;
  };

  // Drops every call kept that `c` hides at every scale from `min_scale` up (before `c` is
  // kept or not).
  void drop_hidden_by(const DrawCall& c, double min_scale);
  // Keeps `c`, but for a fill in the page colour that reaches no pixel a call kept may have
  // changed, at every scale from `min_scale` up: over the page colour alone it changes
  // nothing (what it wiped was dropped as hidden).
  void keep(const DrawCall& c, double min_scale);
  void drop_last() { calls_.pop_back(); }
  bool empty() const { return calls_.empty(); }
  std::size_t size() const { return calls_.size(); }
  const std::vector<Kept>& calls() const { return calls_; }

 private:
  std::vector<Kept> calls_;
};

}  // namespace platform
