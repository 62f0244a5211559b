#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>

#include "platform/fonts.h"
#include "platform/painter.h"

namespace platform {
namespace {

constexpr Uint32 kFrameMs = 16;   // present at most once per frame
constexpr Uint32 kIdleWaitMs = 100;  // longest sleep of a wait with nothing to do

struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

}  // namespace

class Window final : public Surface {
 public:
  Window(const std::string& title, int width, int height) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (width <= 0 || height <= 0) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      width = kLogicalWidth;
      height = kLogicalHeight;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    // Paint at the window's real resolution: the page scaled to fit, aspect kept, centred.
    double scale = std::min(static_cast<double>(w) / kLogicalWidth, static_cast<double>(h) / kLogicalHeight);
    painter_ = std::make_unique<Painter>(w, h, scale, (w - kLogicalWidth * scale) / 2, (h - kLogicalHeight * scale) / 2);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    SDL_StartTextInput();
  }

  ~Window() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  bool ok() const { return texture_ != nullptr && painter_ != nullptr; }

  void clear() override { draw([&] { painter_->clear(); }); }
  void line(float x1, float y1, float x2, float y2, int c, LineStyle s) override {
    draw([&] { painter_->line(x1, y1, x2, y2, c, pen_, s); });
  }
  void box(float x1, float y1, float x2, float y2, int c, LineStyle s) override {
    draw([&] { painter_->box(x1, y1, x2, y2, c, pen_, s); });
  }
  void fill(float x1, float y1, float x2, float y2, int border, int fill) override {
    draw([&] { painter_->fill(x1, y1, x2, y2, border, fill, pen_); });
  }
  void disc(float x, float y, float r, int c) override { draw([&] { painter_->disc(x, y, r, c, pen_); }); }
  void poly(std::span<const Point> pts, int c) override { draw([&] { painter_->poly(pts, c, pen_, false, c); }); }
  void polygon(std::span<const Point> pts, int c, int f) override {
    draw([&] { painter_->poly(pts, c, pen_, true, f); });
  }
  void text(float x, float y, float h, float v, int c, std::string_view s) override {
    draw([&] { painter_->text(x, y, h, v, c, face_, size_, bold_, italic_, s); });
  }

  std::string poll_key() override {
    pump(0);
    if (keys_.empty()) {
      // Nothing pending: sleep until an event arrives or the next frame is due, so that a
      // polling loop never spins a core.
      pump(wait_time());
    }
    if (keys_.empty()) return {};
    std::string k = keys_.front();
    keys_.pop_front();
    return k;
  }

  std::string clock() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
  }

  void halt(int, int) override {
    for (;;) {
      pump(wait_time());
      keys_.clear();  // the error screen reads no keys
    }
  }

 private:
  template <class F>
  void draw(F&& f) {
    if (measuring()) return;
    f();
    dirty_ = true;
  }

  Uint32 wait_time() const {
    if (!dirty_) return kIdleWaitMs;
    Uint32 since = SDL_GetTicks() - last_present_;
    return since >= kFrameMs ? 0 : kFrameMs - since;
  }

  void present_if_due() {
    if (!dirty_ || SDL_GetTicks() - last_present_ < kFrameMs) return;
    cairo_surface_t* s = painter_->surface();
    cairo_surface_flush(s);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    double scale = std::min(static_cast<double>(w) / painter_->width(), static_cast<double>(h) / painter_->height());
    SDL_Rect dst{static_cast<int>((w - painter_->width() * scale) / 2), static_cast<int>((h - painter_->height() * scale) / 2),
                 static_cast<int>(painter_->width() * scale), static_cast<int>(painter_->height() * scale)};
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    last_present_ = SDL_GetTicks();
    dirty_ = false;
  }

  // Handles every pending event, first waiting up to `wait_ms` for one; presents when due.
  void pump(Uint32 wait_ms) {
    present_if_due();
    SDL_Event e;
    bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait_ms)) : SDL_PollEvent(&e);
    while (got) {
      handle(e);
      got = SDL_PollEvent(&e);
    }
    present_if_due();
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw Stop{Stop::Why::WindowClosed};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw Stop{Stop::Why::WindowClosed};
        dirty_ = true;  // exposed, resized, restored: show the page again
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_RETURN:
          case SDLK_KP_ENTER: keys_.push_back("\r"); break;
          case SDLK_BACKSPACE: keys_.push_back("\b"); break;
          case SDLK_DELETE: keys_.push_back("\f"); break;
          default: break;
        }
        break;
      case SDL_TEXTINPUT: {
        std::string_view s = e.text.text;
        for (std::size_t i = 0; i < s.size();) {
          std::size_t n = 1;
          auto b = static_cast<unsigned char>(s[i]);
          if (b >= 0xF0) n = 4; else if (b >= 0xE0) n = 3; else if (b >= 0xC0) n = 2;
          keys_.emplace_back(s.substr(i, std::min(n, s.size() - i)));
          i += n;
        }
        break;
      }
      default: break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::deque<std::string> keys_;
  bool dirty_ = true;
  Uint32 last_present_ = 0;
};

std::unique_ptr<Surface> open_window(const std::string& title, int width, int height) {
  static SdlVideo video;
  if (!video.ok) return nullptr;
  auto w = std::make_unique<Window>(title, width, height);
  if (!w->ok()) return nullptr;
  return w;
}

int run_window(const std::string& title, const std::function<void(Surface&)>& program) {
  if (std::string msg = check_fonts(); !msg.empty()) {
    std::fprintf(stderr, "%s\n", msg.c_str());
    return 2;
  }
  auto window = open_window(title);
  if (!window) {
    std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  try {
    program(*window);
  } catch (const Stop&) {
  }
  return 0;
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

}  // namespace platform
