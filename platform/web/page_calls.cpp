/*
 * Paintable calls go both to the next frame and to drawn_, where they wait until settle() feeds
 * them to the log in order.
 */
#include "platform/web/page_calls.h"

#include "platform/core/surface.h"

namespace platform {

Ink browser_ink(const DrawCall& c) { return c.op == DrawCall::Op::Text ? text_ink_bound(c) : shape_ink(c); }

void PageCalls::draw(const DrawCall& call) {
  if (!paintable(call)) return;
  frame_.add(call);
  drawn_.emplace_back(call);
}

void PageCalls::settle() {
  for (const KeptCall& k : drawn_) {
    const DrawCall c = k.call();
    log_.take(c, browser_ink(c));
  }
  drawn_.clear();
}

std::size_t PageCalls::kept_calls() {
  // Without this, calls still in drawn_ would be missing from the count.
  settle();
  return log_.size();
}

const Frame& PageCalls::kept() {
  settle();
  kept_.clear();
  for (const ResizeLog::Kept& k : log_.calls()) kept_.add(k.call.call());
  return kept_;
}

}  // namespace platform
