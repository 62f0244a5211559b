#include "platform/web/page_calls.h"

#include "platform/core/surface.h"

namespace platform {

Ink browser_ink(const DrawCall& c) { return c.op == DrawCall::Op::Text ? text_ink_bound(c) : shape_ink(c); }

void PageCalls::draw(const DrawCall& call) {
  if (!paintable(call)) return;
  frame_.add(call);
  log_.take(call, browser_ink(call));
}

const Frame& PageCalls::kept() {
  kept_.clear();
  for (const ResizeLog::Kept& k : log_.calls()) kept_.add(k.call.call());
  return kept_;
}

}  // namespace platform
