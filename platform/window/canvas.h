// The window pipeline, in four steps, each in a piece of its own:
//
//   draw     Canvas::draw paints a call on the page image at the window's resolution
//            (painter.h) and hands it to the ResizeLog (resize_log.h), which keeps it, or
//            not, and drops the calls it makes unseen, deciding on the calls alone. The image
//            is kept equal, pixel for pixel, to painting the calls kept, in order, onto a
//            blank page at the window's scale: where a dropped call, or a call in the page
//            colour not kept, could have left a trace (the antialiased edge of a wipe sharing
//            an edge with what it wipes, a dot's edge under its off phase), the area is
//            painted anew from the calls kept (page colour, then each call whose ink meets
//            it: a call of rectangles through the area's clip, any other whole, what it paints
//            outside the area given back, since Cairo paints those otherwise through a clip),
//            so that a page painted anew at any size is what a window of that size fed the
//            same calls shows. The InkTiles (ink_tiles.h) mark where anything but the page
//            colour may be, so that the page colour is painted only there. The call drawn
//            just before, drawn again, changes nothing and is skipped.
//   damage   what a call may have changed (its ink, ink_of in painter.h) goes to the
//            DamageList (damage_list.h), a few DeviceRects (device_rect.h).
//   settle   the blinking dot (BlinkDot, blink_dot.h): the dot's area is held apart from
//            the damage until Canvas::settle, which drops it when it holds exactly what it
//            held when the damage was last taken, that is what the screen shows.
//   present  the Presenter (presenter.h) sends what is left to the screen, at most once a
//            frame (window.cpp decides when), through a ShrunkPage (shrunk_page.h) when the
//            window is smaller than the page at the smallest scale.
//
// The Canvas is the page image and the first three steps. A call that is not paintable()
// (a NaN or an infinity, surface.h) is refused before the first: it changes nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/blink_dot.h"
#include "platform/window/damage_list.h"
#include "platform/window/device_rect.h"
#include "platform/core/draw_call.h"
#include "platform/window/ink_tiles.h"
#include "platform/core/painter.h"
#include "platform/core/resize_log.h"
#include "platform/core/surface.h"

namespace platform {

// The pixels of the rectangle `r` of an image whose rows are `stride` bytes apart (32-bit
// words), row by row.
std::vector<std::uint32_t> pixels_in(const unsigned char* image, int stride, const DeviceRect& r);

class Canvas {
 public:
  // A page image of `width` x `height` device pixels, the page scaled to fit and centred;
  // painted into `pixels` (see Painter) when given, else into an image of its own.
  Canvas(int width, int height, unsigned char* pixels = nullptr, int stride = 0);

  // Paints a call and keeps it; the area it may have changed is added to the damage. A call
  // that is not paintable() is refused.
  void draw(const DrawCall& call);

  // Paints the page anew at another size from the calls kept; all of it is damage. It shows
  // what a canvas of that size fed the same calls shows.
  void resize(int width, int height, unsigned char* pixels = nullptr, int stride = 0);

  int width() const { return painter_->width(); }
  int height() const { return painter_->height(); }
  // The image's pixels (0x00RRGGBB words, rows `stride` bytes apart), up to date.
  const unsigned char* pixels() const;
  int stride() const;

  // Why the image is not all that was drawn (Painter::failure): empty when it is.
  std::string failure() const { return painter_->failure(); }

  // Whether anything is to be sent: damage, or a dot not yet settled.
  bool changed() const { return !damage_.empty() || dot_.changed(); }
  // Adds the dot's area to the damage when its pixels differ from those it had at the last
  // take (what the screen shows, the damage taken then having been sent); else drops it.
  void settle();
  // Settles, then gives the damage for sending, leaving none: the areas changed since the
  // last take, in device pixels (a few rectangles). The area of the dot drawn last joins them
  // only when it changed.
  std::vector<DeviceRect> take_damage();

  // How many calls it keeps for painting the page anew at another size.
  std::size_t kept_calls() const { return log_.size(); }

 private:
  std::vector<std::uint32_t> read(const DeviceRect& r) const { return pixels_in(pixels(), stride(), r); }
  void paint(const DrawCall& c);
  DeviceRect device(double x0, double y0, double x1, double y1) const;
  DeviceRect ink_area(const Ink& k) const;
  DeviceRect covered(const DrawCall& c) const;
  void repaint_dropped(const DrawCall& c, const std::vector<Ink>& dropped, std::vector<DeviceRect>& changes);
  void repaint(DeviceRect area, std::vector<DeviceRect>& changes);
  void write(const DeviceRect& r, const DeviceRect& whole, const std::vector<std::uint32_t>& from);
  void wipe_page();
  void paint_page_colour(const DeviceRect& r);
  void fill_page_colour(const DrawCall& c, const DeviceRect& r);

  std::unique_ptr<Painter> painter_;
  double scale_ = 1, dx_ = 0, dy_ = 0;
  ResizeLog log_;
  std::optional<KeptCall> last_;  // the call drawn last
  DeviceRect page_;    // the page's device pixels on the image
  InkTiles ink_;
  std::uint32_t page_word_ = 0;  // the pixel word of the page colour
  DamageList damage_;
  BlinkDot dot_;
};

}  // namespace platform
