// The page in a window smaller than the page at the smallest scale the canvas paints it at
// (kSmallestScale, painter.h), as on a screen below that size or a window a client without a
// window manager made smaller than its minimum: the canvas paints the page at that scale into
// an image of its own, and the window shows that image scaled down to fit, centred, the page
// colour around it. So what the canvas keeps of its calls is reckoned at a scale it paints
// at, however small the window. Each of the window's pixels is a function of the canvas's
// image alone: painting it anew where the canvas changed shows what painting it whole shows.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/window/canvas.h"
#include "platform/window/device_rect.h"
#include "platform/window/screen_image.h"

namespace platform {

// The canvas's size for a window of `width` x `height`: the window's own, or the page at the
// smallest scale when the window is smaller than that.
struct CanvasSize {
  int width, height;
  bool shrunk;  // the window shows the canvas's image scaled down (a ShrunkPage)
};
CanvasSize canvas_size(int width, int height);

class ShrunkPage {
 public:
  // The window's image, `width` x `height`, painted into `pixels` (see Painter) when given,
  // else into an image of its own; all of the page colour until shown.
  ShrunkPage(int width, int height, unsigned char* pixels = nullptr, int stride = 0);
  ~ShrunkPage();
  ShrunkPage(const ShrunkPage&) = delete;
  ShrunkPage& operator=(const ShrunkPage&) = delete;

  // Shows the canvas's image anew where it changed (`damage`, its rectangles; all of it when
  // `whole`), and returns the window's rectangles painted, which hold all that changed. The
  // window's image is painted in squares of kTile pixels a side, each alike whether for
  // damage or in a whole show, so that both give the same pixels.
  std::vector<DeviceRect> show(const Canvas& canvas, const std::vector<DeviceRect>& damage, bool whole);
  ScreenImage image() const;
  // Why the window's image is not the canvas's shown (Cairo's status of the image or of a
  // drawing onto it): empty when it is. Out of memory ends the process (cairo_failure).
  const std::string& failure() const { return failure_; }

 private:
  // The side of the squares the window's image is painted in (see show): small enough that
  // a blinking dot costs little, large enough that a whole show is no slower.
  static constexpr int kTile = 32;

  cairo_surface_t* surface_;
  int width_, height_;
  std::string failure_;
};

}  // namespace platform
