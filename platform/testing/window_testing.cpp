// The window's test interface (window_testing.h), in a library of its own that only tests and
// benchmarks link: a program's executable holds none of it.
#include "platform/testing/window_testing.h"

#include <SDL.h>

#include <cstring>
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

void push_test_key(const std::string& key) {
  SDL_Event e{};
  if (key == "\r" || key == "\b" || key == "\f") {
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key == "\r" ? SDLK_RETURN : key == "\b" ? SDLK_BACKSPACE : SDLK_DELETE;
  } else {
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, key.c_str(), sizeof e.text.text - 1);
  }
  SDL_PushEvent(&e);
}

void push_test_quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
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
