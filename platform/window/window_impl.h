// The window back-end's surface, inside the library: window.cpp runs a program on it, and
// window_testing.cpp (the test interface, linked only by tests and benchmarks) reads what it
// has shown. A program includes window.h alone.
#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/window/canvas.h"
#include "platform/window/presenter.h"
#include "platform/window/shrunk_page.h"
#include "platform/core/surface.h"

namespace platform {

class XFailures;

class Window final : public Surface {
 public:
  // A window of `width` x `height` (0 x 0: filling the first display); ok() tells whether it
  // could be had. SDL's video must be running.
  Window(const std::string& title, int width, int height);
  ~Window() override;

  bool ok() const { return canvas_ != nullptr; }
  SDL_Window* sdl_window() const { return window_; }

  void draw(const DrawCall& call) override { canvas_->draw(call); }
  std::string poll_key() override;
  std::string clock() override;
  void halt(int, int) override;

  // Shows what changed since the last present, whether or not a frame has passed.
  void present();
  // The page as drawn, and the window's image, which the screen shows once presented (the
  // canvas's, or the page shrunk to fit).
  const Canvas& canvas() const { return *canvas_; }
  ScreenImage shown() const;

 private:
  static constexpr int kIdleWaitMs = 1000;  // longest sleep of a wait with nothing to do

  void take_size(int width, int height);
  void follow_size();
  bool dirty() const { return whole_ || expose_ || canvas_->changed(); }
  int frame_wait() const;
  void present_if_due();
  void pump(bool wait);
  void handle(const SDL_Event& e);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<ShrunkPage> shrunk_;  // when the window is smaller than the canvas
  std::deque<std::string> keys_;
  bool whole_ = true;    // the whole page is to be shown (new, or new size)
  bool expose_ = true;   // the screen lost the window's pixels: show them again
  Uint32 last_present_ = 0;
};

// Starts SDL's video and opens a window of `width` x `height` (0 x 0: filling the first
// display); null, with why in one line in `why`, when either cannot be had. Given
// `x_failures` (a program's own run), each step first tells it the line to end with should
// the X connection break during it.
std::unique_ptr<Window> start_window(const std::string& title, int width, int height, std::string& why,
                                     XFailures* x_failures = nullptr);

}  // namespace platform
