#include "platform/window/presenter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/out_of_memory.h"

namespace platform {
namespace {

// Room that a step of SDL's may need besides the page's pixels (a library loaded, a thread's
// stack): when it cannot be had, memory is why the step failed.
constexpr std::size_t kRoom = 16 << 20;

// The window's own surface. Where its pixels are 32-bit words 0x00RRGGBB (the usual case) the
// page is painted into them; otherwise each changed rectangle is converted into it.
class WindowSurfacePresenter final : public Presenter {
 public:
  explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

  bool size(int& width, int& height) override {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w <= 0 || s->h <= 0) {
      surface_ = nullptr;  // the old one is gone with the old size
      direct_ = false;
      return false;
    }
    if (s != surface_ || s->w != width_ || s->h != height_) {
      surface_ = s;
      width_ = s->w;
      height_ = s->h;
      const SDL_PixelFormat* f = s->format;
      direct_ = f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF &&
                !SDL_MUSTLOCK(s) && s->pitch % 4 == 0;
      if (direct_) prefault(s->pixels, static_cast<std::size_t>(s->pitch) * s->h);
    }
    width = width_;
    height = height_;
    return true;
  }

  unsigned char* pixels() override { return direct_ ? static_cast<unsigned char*>(surface_->pixels) : nullptr; }
  int stride() const override { return direct_ ? surface_->pitch : 0; }

 private:
  bool show(const ScreenImage& image, const std::vector<SDL_Rect>& rects, bool whole) override {
    if (!surface_) return false;
    if (!direct_) {
      SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(image.pixels), image.width,
                                                             image.height, 32, image.stride, SDL_PIXELFORMAT_RGB888);
      if (!from) return false;
      bool copied = true;
      if (whole) {
        copied = SDL_BlitSurface(from, nullptr, surface_, nullptr) == 0;
      } else {
        for (SDL_Rect r : rects) {
          SDL_Rect to = r;
          copied = SDL_BlitSurface(from, &r, surface_, &to) == 0 && copied;
        }
      }
      SDL_FreeSurface(from);
      if (!copied) return false;
    }
    if (whole) return SDL_UpdateWindowSurface(window_) == 0;
    return rects.empty() || SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
  }

  // The page is about to be painted all over the new pixels: map them in one call rather
  // than a page fault at a time (where the system can; nothing is lost where it cannot).
  static void prefault(void* pixels, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(pixels) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(pixels) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)pixels;
    (void)bytes;
#endif
  }

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool direct_ = false;
};

// SDL's renderer with one streaming texture the size of its output.
class RendererPresenter final : public Presenter {
 public:
  explicit RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RendererPresenter() override {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }

  bool size(int& width, int& height) override {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!texture_ || w != width_ || h != height_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
      if (!texture_) return false;
      width_ = w;
      height_ = h;
    }
    width = w;
    height = h;
    return true;
  }

 private:
  bool show(const ScreenImage& image, const std::vector<SDL_Rect>& rects, bool whole) override {
    const unsigned char* px = image.pixels;
    const int stride = image.stride;
    bool copied = true;
    if (whole) {
      copied = SDL_UpdateTexture(texture_, nullptr, px, stride) == 0;
    } else {
      for (const SDL_Rect& r : rects)
        copied = SDL_UpdateTexture(texture_, &r, px + static_cast<std::size_t>(r.y) * stride + r.x * 4, stride) == 0 &&
                 copied;
    }
    if (!copied || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(renderer_);
    return true;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::create(SDL_Window* window) {
  // Without this SDL would put the window surface on an OpenGL renderer when it can: slow to
  // start, heavy, and on a machine without a GPU every present is a full software copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Presenter> p = std::make_unique<WindowSurfacePresenter>(window);
  int w = 0, h = 0;
  if (p->size(w, h)) return p;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return nullptr;
  p = std::make_unique<RendererPresenter>(r);
  if (!p->size(w, h)) return nullptr;
  return p;
}

bool Presenter::present(const ScreenImage& image, const std::vector<DeviceRect>& damage, bool whole) {
  std::vector<SDL_Rect> rects;
  for (const DeviceRect& d : damage) {
    DeviceRect r{d.x0, d.y0, std::min(d.x1, image.width), std::min(d.y1, image.height)};
    if (!r.empty()) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
  }
  if (rects.empty() && !whole) return true;
  if (!show(image, rects, whole)) {
    // SDL says nothing of why: a copy it could not make for want of memory ends the process.
    end_if_memory_short(static_cast<std::size_t>(image.height) * image.stride + kRoom);
    return false;
  }
  return true;
}

}  // namespace platform
