/*
 * Gathers draws over one area into a flag and compares pixels only at a settle.
 */
#include "platform/window/blink_dot.h"

#include <utility>

namespace platform {

DeviceRect BlinkDot::hold(const DeviceRect& area) {
  DeviceRect unsent;
  if (area != held_.area) {
    if (held_.changed) unsent = held_.area;
    // Forgets the pixels sent, so the next settle answers true.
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
