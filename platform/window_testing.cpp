// The window's test interface (window_testing.h), in a library of its own that only tests and
// benchmarks link: a program's executable holds none of it.
#include "platform/window_testing.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/canvas.h"
#include "platform/window_impl.h"

namespace platform {

// Reaches the state of the window and its canvas that only tests read or change.
struct WindowTesting {
  // How long resize_window waits for the new size before taking it as refused (a window
  // manager may refuse it); only a refusal ever takes this long.
  static constexpr Uint32 kResizeGiveUpMs = 120000;

  static Window& of(Surface& s) {
    auto* w = dynamic_cast<Window*>(&s);
    if (!w) throw std::invalid_argument("not a window surface");
    return *w;
  }

  static PresentCounts counts(Surface& s) {
    const Window& w = of(s);
    const PresentStats& st = w.presenter_->stats();
    return {st.presents,         st.last_rects,       st.last_pixels, st.last_bounds.x0,
            st.last_bounds.y0,   st.last_bounds.x1,   st.last_bounds.y1, w.presenter_->uses_window_surface()};
  }

  static ShownPage shown(Surface& s) {
    const Canvas& c = *of(s).canvas_;
    ShownPage page{c.width(), c.height(), c.read({0, 0, c.width(), c.height()})};
    for (std::uint32_t& p : page.pixels) p &= 0xFFFFFF;
    return page;
  }

  static bool resize(Surface& s, int width, int height) {
    Window& w = of(s);
    SDL_SetWindowSize(w.window_, width, height);
    const Uint32 start = SDL_GetTicks();
    while (w.canvas_->width() != width || w.canvas_->height() != height) {
      if (SDL_GetTicks() - start > kResizeGiveUpMs) return false;
      w.pump(true);
    }
    return true;
  }

  static void idle_wait(Surface& s, int ms, std::function<void()> before_sleep) {
    Window& w = of(s);
    w.idle_wait_ms_ = ms;
    w.before_idle_sleep_ = std::move(before_sleep);
  }

  static std::size_t kept_calls(const Canvas& c) { return c.log_.size(); }
};

std::unique_ptr<Surface> open_window(const std::string& title, int width, int height) {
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

PresentCounts present_counts(Surface& window) { return WindowTesting::counts(window); }
void present_now(Surface& window) { WindowTesting::of(window).present(); }
ShownPage shown_page(Surface& window) { return WindowTesting::shown(window); }
bool resize_window(Surface& window, int width, int height) { return WindowTesting::resize(window, width, height); }
void set_idle_wait(Surface& window, int ms, std::function<void()> before_sleep) {
  WindowTesting::idle_wait(window, ms, std::move(before_sleep));
}
std::size_t kept_calls(const Canvas& canvas) { return WindowTesting::kept_calls(canvas); }

}  // namespace platform
