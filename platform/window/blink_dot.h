// The blinking dot of a prompt, as the window's canvas draws it: a small disc, then the same
// disc in the page colour, over and over. What the canvas keeps of it, in device pixels:
//
//   under  the pixels under the disc drawn last, from before it was drawn, so that its off
//          phase gives them back exactly instead of wearing the dot's edge down a little on
//          every round;
//   off    what the last off phase left, so that an off phase that would leave the same
//          pixels is not painted again;
//   held   the dot's area, held apart from the damage until the canvas settles, with its
//          pixels as the screen was last sent them, so that a blink between two presents
//          sends nothing.
//
// It holds pixels and decides; the canvas reads, writes and paints them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/window/device_rect.h"
#include "platform/core/draw_call.h"

namespace platform {

class BlinkDot {
 public:
  using Pixels = std::vector<std::uint32_t>;
  // A disc is held apart as the dot up to this many device pixels: a prompt's dot, not a
  // figure's large disc, whose pixels would be copied at every present.
  static constexpr long kMaxArea = 256 * 256;

  struct Snapshot {
    DrawCall disc;
    DeviceRect area;
    Pixels pixels;
  };

  // --- under and off ---------------------------------------------------------------
  // A disc was drawn over `area`, whose pixels were `under` just before.
  void disc_drawn(const DrawCall& disc, const DeviceRect& area, Pixels under);
  // Something else was drawn, or the off phase done: the disc drawn last is no longer the
  // one to give back.
  void other_drawn() { under_.reset(); }
  // When `c` is the off phase of the disc drawn last (the same disc in the page colour, right
  // after it): that disc, its area and the pixels from before it was drawn; else null.
  const Snapshot* under(const DrawCall& c) const;
  // Whether the off phase `c` of the disc drawn last, the pixels under it given back, would
  // leave what the last off phase left there: they are that already.
  bool off_repeats(const DrawCall& c) const;
  // The off phase `c` was painted and left `left` over `area`.
  void off_painted(const DrawCall& c, const DeviceRect& area, Pixels left) { off_ = Snapshot{c, area, std::move(left)}; }

  // --- held ----------------------------------------------------------------------------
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
  std::optional<Snapshot> under_;
  std::optional<Snapshot> off_;
  struct Held {
    DeviceRect area;
    bool changed = false;
    Pixels shown;  // empty: not known
  } held_;
};

}  // namespace platform
