#include "platform/window/resize_log.h"

#include <algorithm>

namespace platform {

// At a scale s >= min_scale and any shift d, a pixel column x is the fill's alone when
// [x, x + 1] lies within [l * s + d, r * s + d], and the call's ink reaches only columns
// meeting [L * s + d - reach, R * s + d + reach]. Whatever d is, the first holds every
// column the second meets when (L - l) * s >= reach + 1 (and so on the right). The page's
// columns run from round(d) to round(d + kLogicalWidth * s), so a fill reaching half a
// pixel past the page's edge leaves nothing beyond it to show. Rows likewise.
bool hides(const DrawCall& later, const Ink& earlier, double min_scale) {
  if (later.op == DrawCall::Op::Clear) return true;
  if (later.op != DrawCall::Op::Fill || !within_reach(later)) return false;
  if (earlier.box.empty()) return true;  // it painted nothing
  const LogicalBox f = fill_box(later);
  const LogicalBox& a = earlier.box;
  const double s = min_scale, spare = earlier.reach + 1;
  const bool left = f.l * s <= -0.5 || (a.l - f.l) * s >= spare;
  const bool top = f.t * s <= -0.5 || (a.t - f.t) * s >= spare;
  const bool right = (f.r - kLogicalWidth) * s >= 0.5 || (f.r - a.r) * s >= spare;
  const bool bottom = (f.b - kLogicalHeight) * s >= 0.5 || (f.b - a.b) * s >= spare;
  return left && top && right && bottom;
}

namespace {

// Whether no device pixel that ink `k` may reach meets the box `f` (a fill, which changes
// only the pixels it overlaps) at any scale from `min_scale` up: they lie a pixel apart
// beyond the ink's reach, across or down.
bool apart(const Ink& k, const LogicalBox& f, double min_scale) {
  if (k.box.empty()) return true;
  const double s = min_scale, spare = k.reach + 1;
  return (k.box.l - f.r) * s >= spare || (f.l - k.box.r) * s >= spare || (k.box.t - f.b) * s >= spare ||
         (f.t - k.box.b) * s >= spare;
}

}  // namespace

void ResizeLog::drop_hidden_by(const DrawCall& c, double min_scale) {
  if (c.op != DrawCall::Op::Fill && c.op != DrawCall::Op::Clear) return;
  std::erase_if(calls_, [&](const Kept& k) { return hides(c, k.ink, min_scale); });
}

void ResizeLog::keep(const DrawCall& c, double min_scale) {
  if (page_colour_fill(c)) {
    const LogicalBox f = fill_box(c);
    if (std::all_of(calls_.begin(), calls_.end(), [&](const Kept& k) { return apart(k.ink, f, min_scale); })) return;
  }
  calls_.push_back({KeptCall(c), ink_of(c)});
}

}  // namespace platform
