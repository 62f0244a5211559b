#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cmath>
#include <deque>
#include <vector>

#include "platform/fonts.h"
#include "platform/painter.h"

namespace platform {
namespace {

constexpr Uint32 kFrameMs = 16;   // present at most once per frame
constexpr Uint32 kIdleWaitMs = 100;  // longest sleep of a wait with nothing to do

// SDL's video subsystem, started once. It is shut down by run_window, never from an exit
// handler: when the display connection breaks, Xlib calls exit(), and tearing SDL down from
// there would wait on the dead connection for ever.
bool start_video() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The desktop ties a window to its desktop entry by the window's class (StartupWMClass):
// the title in lower case ("pelimar"), which SDL reads when its video starts. A class the
// user set in the environment is kept.
void set_window_class(const std::string& title) {
  std::string name = title;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
}

}  // namespace

class Window final : public Surface {
 public:
  Window(const std::string& title, int width, int height) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (width <= 0 || height <= 0) {
      // Fill the screen without changing its mode; made at the desktop's size from the
      // start, so that it is right even where no window manager resizes it.
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_DisplayMode mode;
      bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
      width = known ? mode.w : kLogicalWidth;
      height = known ? mode.h : kLogicalHeight;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    resize();
    SDL_StartTextInput();
  }

  // Makes the page image match the window's real resolution: the page scaled to fit,
  // aspect kept, centred. What was drawn before is kept, scaled.
  void resize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0 || (painter_ && painter_->width() == w && painter_->height() == h)) return;
    scale_ = std::min(static_cast<double>(w) / kLogicalWidth, static_cast<double>(h) / kLogicalHeight);
    dx_ = (w - kLogicalWidth * scale_) / 2;
    dy_ = (h - kLogicalHeight * scale_) / 2;
    auto painter = std::make_unique<Painter>(w, h, scale_, dx_, dy_);
    if (painter_) painter->paint_scaled(*painter_);
    painter_ = std::move(painter);
    shown_.assign(static_cast<std::size_t>(cairo_image_surface_get_stride(painter_->surface())) * h, 0);
    damage_ = {0, 0, w, h};
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  }

  ~Window() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  bool ok() const { return texture_ != nullptr && painter_ != nullptr; }

  void clear() override { draw({0, 0, kLogicalWidth, kLogicalHeight}, [&] { painter_->clear(); }); }
  void line(float x1, float y1, float x2, float y2, int c, LineStyle s) override {
    draw(around(x1, y1, x2, y2, pen_), [&] { painter_->line(x1, y1, x2, y2, c, pen_, s); });
  }
  void box(float x1, float y1, float x2, float y2, int c, LineStyle s) override {
    draw(around(x1, y1, x2, y2, pen_), [&] { painter_->box(x1, y1, x2, y2, c, pen_, s); });
  }
  void fill(float x1, float y1, float x2, float y2, int border, int fill) override {
    draw(around(x1, y1, x2, y2, pen_), [&] { painter_->fill(x1, y1, x2, y2, border, fill, pen_); });
  }
  void disc(float x, float y, float r, int c) override {
    draw(around(x - r, y - r, x + r, y + r, pen_), [&] { painter_->disc(x, y, r, c, pen_); });
  }
  void poly(std::span<const Point> pts, int c) override {
    draw(around(pts, pen_), [&] { painter_->poly(pts, c, pen_, false, c); });
  }
  void polygon(std::span<const Point> pts, int c, int f) override {
    draw(around(pts, pen_), [&] { painter_->poly(pts, c, pen_, true, f); });
  }
  void text(float x, float y, float h, float v, int c, std::string_view s) override {
    // Generous: the serif letters reach above their cell, and a cell per byte is plenty.
    float w = static_cast<float>(s.size()) * size_ * h, tall = size_ * v;
    draw({x - 8, y - tall, x + w + 8, y + 2 * tall}, [&] {
      painter_->text(x, y, h, v, c, face_, size_, bold_, italic_, s);
    });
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
  // A rectangle of the page in logical pixels.
  struct Rect {
    float x0, y0, x1, y1;
  };

  static Rect around(float x1, float y1, float x2, float y2, int pen) {
    float m = static_cast<float>(pen) + 2;
    return {std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m};
  }
  static Rect around(std::span<const Point> pts, int pen) {
    if (pts.empty()) return {0, 0, 0, 0};
    Rect r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Point& p : pts)
      r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    return around(r.x0, r.y0, r.x1, r.y1, pen);
  }

  template <class F>
  void draw(Rect r, F&& f) {
    if (measuring()) return;
    f();
    // Grow the damaged device area by the drawing's bounds.
    int x0 = std::max(0, static_cast<int>(std::floor(r.x0 * scale_ + dx_)));
    int y0 = std::max(0, static_cast<int>(std::floor(r.y0 * scale_ + dy_)));
    int x1 = std::min(painter_->width(), static_cast<int>(std::ceil(r.x1 * scale_ + dx_)) + 1);
    int y1 = std::min(painter_->height(), static_cast<int>(std::ceil(r.y1 * scale_ + dy_)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    if (!damaged()) {
      damage_ = {x0, y0, x1, y1};
    } else {
      damage_ = {std::min(damage_.x, x0), std::min(damage_.y, y0), std::max(damage_.w, x1), std::max(damage_.h, y1)};
    }
  }

  bool damaged() const { return damage_.w > damage_.x && damage_.h > damage_.y; }
  bool dirty() const { return damaged() || expose_; }

  Uint32 wait_time() const {
    if (!dirty()) return kIdleWaitMs;
    Uint32 since = SDL_GetTicks() - last_present_;
    return since >= kFrameMs ? 0 : kFrameMs - since;
  }

  // Copies what changed since the last present into the shown copy and the texture;
  // false when the damaged area holds the same pixels as before (a blink drawn and undrawn).
  bool update_texture() {
    cairo_surface_t* s = painter_->surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    std::size_t row_bytes = static_cast<std::size_t>(damage_.w - damage_.x) * 4;
    bool changed = false;
    for (int y = damage_.y; y < damage_.h; ++y) {
      const unsigned char* src = data + y * stride + damage_.x * 4;
      unsigned char* dst = shown_.data() + static_cast<std::size_t>(y) * stride + damage_.x * 4;
      if (std::memcmp(src, dst, row_bytes) != 0) {
        std::memcpy(dst, src, row_bytes);
        changed = true;
      }
    }
    if (changed) {
      SDL_Rect r{damage_.x, damage_.y, damage_.w - damage_.x, damage_.h - damage_.y};
      SDL_UpdateTexture(texture_, &r, data + damage_.y * stride + damage_.x * 4, stride);
    }
    damage_ = {0, 0, 0, 0};
    return changed;
  }

  void present_if_due() {
    if (!dirty() || SDL_GetTicks() - last_present_ < kFrameMs) return;
    bool changed = damaged() && update_texture();
    if (!changed && !expose_) return;
    expose_ = false;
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
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize();
        expose_ = true;  // exposed, resized, restored: show the page again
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
  std::vector<unsigned char> shown_;  // the page as last uploaded to the texture
  SDL_Rect damage_{0, 0, 0, 0};       // x0, y0, x1, y1 (device pixels) drawn since then
  bool expose_ = true;
  double scale_ = 1, dx_ = 0, dy_ = 0;
  Uint32 last_present_ = 0;
};

std::unique_ptr<Surface> open_window(const std::string& title, int width, int height) {
  set_window_class(title);
  if (!start_video()) return nullptr;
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
  window.reset();
  SDL_Quit();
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
