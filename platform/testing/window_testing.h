// For tests and benchmarks of the window back-end itself (platform/window/window.h is the programs'
// entry): a window of a chosen size, the X window behind it (for a second X client to press
// keys in and close, second_x_client.h), and what the window has shown. In the library
// platform_testing, which no program links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/surface.h"

namespace platform::testing {

// A window of the given size (0 x 0: the desktop's).
std::unique_ptr<Surface> open_window(const std::string& title, int width = 0, int height = 0);

// The X window behind `window` (0 off X11), which must come from open_window (or be the
// surface run_window hands over), here and below.
std::uint32_t x_window(Surface& window);

// Shows what is drawn now, without waiting for the next frame, and returns once the X server
// has done what the window asked of it: what another client learns of the window afterwards
// (what was drawn into it) includes this.
void present_now(Surface& window);
// The window's image, which is what the screen shows after present_now: its size in device
// pixels and its 0xRRGGBB pixels (the page as drawn, or shrunk to fit a small window).
struct ShownPage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};
ShownPage shown_page(Surface& window);
// The size of the image the page is painted into: the window's, or the page at the smallest
// scale (kSmallestScale) in a window smaller than that.
std::pair<int, int> painted_size(Surface& window);
// Asks for a new window size and services the window until its image has that size; false
// if it never came (refused: after two minutes).
bool resize_window(Surface& window, int width, int height);
// Services the window until its image has the size another client gave it; false if it
// never came (after two minutes).
bool wait_for_size(Surface& window, int width, int height);

}  // namespace platform::testing
