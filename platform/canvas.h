// The window's page image: the drawing operations painted at the window's real resolution,
// the calls since the last full-page wipe kept so that the page can be painted anew at
// another size, and the areas changed since they were last taken for presenting.
//
// The blinking dot of a prompt (a disc, then a disc in the page colour at the same place
// with nothing drawn between) gives back exactly the pixels the dot covered, so that
// blinking leaves the image byte for byte as it was and there is nothing to present.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_call.h"
#include "platform/painter.h"
#include "platform/surface.h"

namespace platform {

// A rectangle of device pixels: x0 <= x < x1, y0 <= y < y1.
struct DeviceRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
};

class Canvas {
 public:
  // A page image of `width` x `height` device pixels, the page scaled to fit and centred;
  // painted into `pixels` (see Painter) when given, else into an image of its own.
  Canvas(int width, int height, unsigned char* pixels = nullptr, int stride = 0);

  // Paints a call and keeps it; the area it may have changed is added to the damage.
  void draw(const DrawCall& call);

  // Paints the page anew at another size from the calls kept; all of it is damage.
  void resize(int width, int height, unsigned char* pixels = nullptr, int stride = 0);

  int width() const { return painter_->width(); }
  int height() const { return painter_->height(); }
  // The image's pixels (0x00RRGGBB words, rows `stride` bytes apart), up to date.
  const unsigned char* pixels() const;
  int stride() const;

  // The areas changed since the last take, in device pixels (a few rectangles).
  const std::vector<DeviceRect>& damage() const { return damage_; }
  std::vector<DeviceRect> take_damage();
  void set_damage(std::vector<DeviceRect> rects) { damage_ = std::move(rects); }

  // How many calls are kept for painting the page anew.
  std::size_t kept_calls() const { return calls_.size(); }

  // The pixels of a rectangle, row by row.
  std::vector<std::uint32_t> read(const DeviceRect& r) const;

 private:
  struct Saved {
    bool valid = false;
    DrawCall disc;
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };

  void paint(const DrawCall& c);
  DeviceRect bounds(const DrawCall& c) const;
  DeviceRect device(float x0, float y0, float x1, float y1) const;
  void add_damage(DeviceRect r);
  void write(const DeviceRect& r, const std::vector<std::uint32_t>& px);
  bool undo_dot(const DrawCall& c);
  bool wipes_page_exactly(const DrawCall& c) const;
  void wipe_page();
  void paint_page_colour(const DeviceRect& r);
  bool fill_page_colour(const DrawCall& c, const DeviceRect& r);
  void mark_ink(const DeviceRect& r);

  std::unique_ptr<Painter> painter_;
  double scale_ = 1, dx_ = 0, dy_ = 0;
  std::vector<KeptCall> calls_;
  bool blank_ = true;  // the page is all page colour, with no call kept
  // Which tiles of the image may hold anything but the page colour: a wipe of the whole page
  // need only paint those, and only they change.
  DeviceRect page_;
  int tiles_x_ = 0;
  std::vector<std::uint8_t> ink_;
  std::uint32_t page_word_ = 0;  // the pixel word of the page colour
  std::vector<DeviceRect> damage_;
  Saved under_dot_;  // the pixels under the disc drawn last, before it was drawn
  Saved dot_off_;    // the pixels a dot's off phase left last
};

}  // namespace platform
