// The blinking dot of a prompt, as the window's canvas draws it: a small disc, then the same
// disc in the page colour, over and over. Each phase drops the other from what the canvas
// keeps and paints the dot's area anew from what is kept (see Canvas), so the area holds
// the same pixels at every round. What is kept here is the dot's area, held apart from the
// damage until the canvas settles, with its pixels as the screen was last sent them, so that
// a blink between two presents sends nothing.
//
// It holds pixels and decides; the canvas reads and paints them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/device_rect.h"

namespace platform {

class BlinkDot {
 public:
  using Pixels = std::vector<std::uint32_t>;
  // A disc is held apart as the dot up to this many device pixels: a prompt's dot, not a
  // figure's large disc, whose pixels would be copied at every present.
  static constexpr long kMaxArea = 256 * 256;

  // The dot was drawn over `area`. Returns the area held before when it is another one with
  // changes not yet settled, which must be sent now; else the empty rectangle.
  DeviceRect hold(const DeviceRect& area);
  const DeviceRect& area() const { return held_.area; }
  // Whether the dot was drawn on since the last settle.
  bool changed() const { return held_.changed; }
  // The canvas settles, its area now holding `now`: whether the area must be sent, that is
  // whether it changed since it was last sent.
  bool settle(const Pixels& now);
  // The screen was sent the area as `now`.
  void sent(Pixels now) { held_.shown = std::move(now); }

 private:
  struct Held {
    DeviceRect area;
    bool changed = false;
    Pixels shown;  // empty: not known
  } held_;
};

}  // namespace platform
