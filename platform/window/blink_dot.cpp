#include "platform/window/blink_dot.h"

#include <utility>

#include "platform/core/surface.h"

namespace platform {
namespace {

bool same_place(const DrawCall& a, const DrawCall& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.pen == b.pen;
}

}  // namespace

void BlinkDot::disc_drawn(const DrawCall& disc, const DeviceRect& area, Pixels under) {
  under_ = Snapshot{disc, area, std::move(under)};
}

const BlinkDot::Snapshot* BlinkDot::under(const DrawCall& c) const {
  if (c.op != DrawCall::Op::Disc || c.colour != kPageColour || !under_ || under_->disc.colour == kPageColour ||
      !same_place(under_->disc, c))
    return nullptr;
  return &*under_;
}

bool BlinkDot::off_repeats(const DrawCall& c) const {
  return under_ && off_ && same_place(off_->disc, c) && off_->area == under_->area && off_->pixels == under_->pixels;
}

DeviceRect BlinkDot::hold(const DeviceRect& area) {
  DeviceRect unsent;
  if (area != held_.area) {
    if (held_.changed) unsent = held_.area;
    held_ = {area, false, {}};
  }
  held_.changed = true;
  return unsent;
}

bool BlinkDot::settle(const Pixels& now) {
  if (!held_.changed) return false;
  held_.changed = false;
  return held_.shown.empty() || now != held_.shown;
}

}  // namespace platform
