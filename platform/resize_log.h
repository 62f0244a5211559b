// The calls the window's page is made of since its last full-page wipe, kept so that the
// page can be painted anew at another size. What was drawn before a call that covers the
// whole page can no longer be seen and is dropped.
#pragma once

#include <vector>

#include "platform/draw_call.h"
#include "platform/surface.h"

namespace platform {

class ResizeLog {
 public:
  // Drops every call kept when `c` covers the page (before `c` is kept or not).
  void start_page_if_covered(const DrawCall& c) {
    if (covers_page(c)) calls_.clear();
  }
  void keep(const DrawCall& c) { calls_.emplace_back(c); }
  void drop_last() { calls_.pop_back(); }
  bool empty() const { return calls_.empty(); }
  std::size_t size() const { return calls_.size(); }
  const std::vector<KeptCall>& calls() const { return calls_; }

 private:
  std::vector<KeptCall> calls_;
};

}  // namespace platform
