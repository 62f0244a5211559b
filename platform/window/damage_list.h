// The damage: the areas of the window's image changed since they were last taken for
// presenting, kept as a few rectangles (areas close together joined into one).
#pragma once

#include <vector>

#include "platform/window/device_rect.h"

namespace platform {

class DamageList {
 public:
  // Adds an area, joined with those it is close to; when there are too many, the two whose
  // union adds the least area are joined until few enough.
  void add(DeviceRect r);
  const std::vector<DeviceRect>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  // The areas, leaving none.
  std::vector<DeviceRect> take();
  // Everything: the whole image.
  void set_whole(int width, int height) { rects_ = {{0, 0, width, height}}; }

 private:
  std::vector<DeviceRect> rects_;
};

}  // namespace platform
