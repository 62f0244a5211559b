// The window's test interface (window_testing.h), in a library of its own that only tests and
// benchmarks link: a program's executable holds none of it.
#include "platform/testing/window_testing.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>

#include "platform/window/canvas.h"
#include "platform/window/window_impl.h"

namespace platform {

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

PresentCounts present_counts(Surface& window) {
  const Presenter& p = window_of(window).presenter();
  const PresentStats& st = p.stats();
  const DeviceRect& b = st.last_bounds;
  return {st.presents, st.last_rects, st.last_pixels, b.x0, b.y0, b.x1, b.y1, p.uses_window_surface()};
}

void present_now(Surface& window) { window_of(window).present(); }

ShownPage shown_page(Surface& window) {
  const Canvas& c = window_of(window).canvas();
  ShownPage page{c.width(), c.height(), c.read({0, 0, c.width(), c.height()})};
  for (std::uint32_t& p : page.pixels) p &= 0xFFFFFF;
  return page;
}

bool resize_window(Surface& window, int width, int height) {
  Window& w = window_of(window);
  SDL_SetWindowSize(w.sdl_window(), width, height);
  const Uint32 start = SDL_GetTicks();
  while (w.canvas().width() != width || w.canvas().height() != height) {
    if (SDL_GetTicks() - start > kResizeGiveUpMs) return false;
    w.poll_key();  // services the window: its new size comes as an event
  }
  return true;
}

}  // namespace platform
