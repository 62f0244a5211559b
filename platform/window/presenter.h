// Shows the window's page image on the screen, sending only what changed.
//
// The usual way is the window's own surface (SDL's window framebuffer, on X11 a shared-memory
// image): the page is painted straight into it and only the changed rectangles are sent to
// the screen, with no OpenGL renderer and no copy. Where its pixels are laid out otherwise,
// the page keeps its own image and the changed rectangles are converted into the surface;
// where a platform has no window surface, a streaming texture of SDL's renderer stands in.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/window/device_rect.h"
#include "platform/window/screen_image.h"

namespace platform {

class Presenter {
 public:
  // The window surface when there is one, else the renderer; null when neither can be had.
  static std::unique_ptr<Presenter> create(SDL_Window* window);
  virtual ~Presenter() = default;

  // The size the page image must have, in device pixels (taken anew after a resize).
  virtual bool size(int& width, int& height) = 0;
  // Where the page is to be painted (nullptr: into an image of the page's own), valid until
  // the window changes size.
  virtual unsigned char* pixels() { return nullptr; }
  virtual int stride() const { return 0; }

  // Sends the damaged rectangles of the window's image to the screen; `whole` sends the whole
  // window (exposed, or the image made anew). False when SDL could not (the whole window is
  // then to be sent again); out of memory ends the process (platform/core/out_of_memory.h).
  bool present(const ScreenImage& image, const std::vector<DeviceRect>& damage, bool whole);

 protected:
  // Brings the rectangles (or the whole page) to the screen; false when SDL could not.
  virtual bool show(const ScreenImage& image, const std::vector<SDL_Rect>& rects, bool whole) = 0;
};

}  // namespace platform
