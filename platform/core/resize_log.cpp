#include "platform/core/resize_log.h"

#include <algorithm>

namespace platform {
namespace {

// The box where a call may leave ink at every scale from kSmallestScale up, in logical
// pixels: its ink box widened by its reach at that scale.
LogicalBox reach_box(const Ink& k) noexcept {
  const double m = k.reach / kSmallestScale;
  return {k.box.l - m, k.box.t - m, k.box.r + m, k.box.b + m};
}

// Whether the opaque box `f` holds every point where ink `k` may show: on each side the
// ink lies within the box (an edge may be shared), or the box reaches past the page's edge.
bool holds(const LogicalBox& f, const Ink& k) noexcept {
  if (k.box.empty()) return true;
  const LogicalBox a = reach_box(k);
  const PastEdges past = past_edges(f, kWindowBeyond);
  return (past.left || a.l >= f.l) && (past.top || a.t >= f.t) && (past.right || a.r <= f.r) &&
         (past.bottom || a.b <= f.b);
}

// Whether ink `k` may show anywhere inside the box `f` (their edges may touch).
bool meets(const LogicalBox& f, const Ink& k) noexcept {
  if (k.box.empty()) return false;
  const LogicalBox a = reach_box(k);
  return a.l < f.r && f.l < a.r && a.t < f.b && f.t < a.b;
}

// Whether call `c` (a fill within reach when `fill`, its opaque box `f`) hides kept call `k`.
// (Called for every call kept by every call taken: a plain call, never one the web build's
// exceptions pass through JavaScript for.)
bool hides(const DrawCall& c, bool fill, const LogicalBox& f, const ResizeLog::Kept& k) noexcept {
  return c.op == DrawCall::Op::Clear || (fill && holds(f, k.ink)) ||
         (k.call.may_share_shape(c) && same_shape(k.call.call(), c));
}

}  // namespace

ResizeLog::Change ResizeLog::take(const DrawCall& c, const Ink& ink) {
  Change change;
  const bool fill = c.op == DrawCall::Op::Fill && within_reach(c);
  const LogicalBox f = fill ? fill_box(c) : LogicalBox{};
  auto kept = calls_.begin();
  for (auto k = calls_.begin(); k != calls_.end(); ++k) {
    if (hides(c, fill, f, *k)) {
      change.dropped.push_back(k->ink);
    } else {
      if (kept != k) *kept = std::move(*k);
      ++kept;
    }
  }
  calls_.erase(kept, calls_.end());
  if (c.op == DrawCall::Op::Clear) return change;
  if (ink.box.empty()) return change;  // it paints nothing
  if (page_colour_fill(c) && std::none_of(calls_.begin(), calls_.end(), [&](const Kept& k) noexcept { return meets(f, k.ink); }))
    return change;  // page colour over page colour
  calls_.push_back({KeptCall(c), ink});
  change.kept = true;
  return change;
}

}  // namespace platform
