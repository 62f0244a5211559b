// The window's test interface (window_testing.h), in a library of its own that only tests and
// benchmarks link: a program's executable holds none of it.
#include "platform/testing/window_testing.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <stdexcept>

#include "platform/window/canvas.h"
#include "platform/window/window_impl.h"

namespace platform::testing {

namespace {

// How long resize_window waits for the new size before taking it as refused (a window
// manager may refuse it); only a refusal ever takes this long.
constexpr Uint32 kResizeGiveUpMs = 120000;

Window& window_of(Surface& s) {
  auto* w = dynamic_cast<Window*>(&s);
  if (!w) throw std::invalid_argument("not a window surface");
  return *w;
}

}  // namespace

std::unique_ptr<Surface> open_window(const std::string& title, int width, int height) {
  // Nothing an earlier window left in SDL's queue (the quit that followed its closing) is
  // this one's.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  std::string why;
  return start_window(title, width, height, why);
}

std::uint32_t x_window(Surface& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_of(window).sdl_window(), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<std::uint32_t>(info.info.x11.window);
}

void present_now(Surface& window) {
  window_of(window).present();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_of(window).sdl_window(), &info) && info.subsystem == SDL_SYSWM_X11)
    XSync(info.info.x11.display, False);
}

ShownPage shown_page(Surface& window) {
  const ScreenImage image = window_of(window).shown();
  ShownPage page{image.width, image.height, {}};
  page.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride);
    for (int x = 0; x < image.width; ++x) page.pixels.push_back(row[x] & 0xFFFFFF);
  }
  return page;
}

std::pair<int, int> painted_size(Surface& window) {
  const Canvas& c = window_of(window).canvas();
  return {c.width(), c.height()};
}

bool resize_window(Surface& window, int width, int height) {
  SDL_SetWindowSize(window_of(window).sdl_window(), width, height);
  return wait_for_size(window, width, height);
}

bool wait_for_size(Surface& window, int width, int height) {
  Window& w = window_of(window);
  const Uint32 start = SDL_GetTicks();
  while (w.shown().width != width || w.shown().height != height) {
    if (SDL_GetTicks() - start > kResizeGiveUpMs) return false;
    w.poll_key();  // services the window: its new size comes as an event
  }
  return true;
}

}  // namespace platform::testing
