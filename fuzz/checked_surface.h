// The surface of the fuzz runs: keys from a script, a fixed clock, the error screen
// recorded, and every drawing call checked but neither logged nor painted. (Making and
// painting the headless page image made a run several times slower; what the painter can
// be hurt by, a number that is not finite, is what is checked here.)
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace fuzz {

class CheckedSurface final : public platform::Surface {
 public:
  // `keys`: one key per character (the fuzz keys are all one byte); when they are used up
  // and the program asks for another, poll_key throws Stop.
  CheckedSurface(std::string keys, std::string clock) : keys_(std::move(keys)), clock_(std::move(clock)) {}

  void clear() override {}
  void line(float x1, float y1, float x2, float y2, int, platform::LineStyle) override { check("line", {x1, y1, x2, y2}); }
  void box(float x1, float y1, float x2, float y2, int, platform::LineStyle) override { check("box", {x1, y1, x2, y2}); }
  void fill(float x1, float y1, float x2, float y2, int, int) override { check("fill", {x1, y1, x2, y2}); }
  void disc(float x, float y, float r, int) override { check("disc", {x, y, r}); }
  void poly(std::span<const platform::Point> pts, int) override { check("poly", pts); }
  void polygon(std::span<const platform::Point> pts, int, int) override { check("polygon", pts); }
  void text(float x, float y, float h, float v, int, std::string_view) override {
    check("text", {x, y, h, v, font_size()});
  }
  std::string poll_key() override;
  std::string clock() override { return clock_; }
  void halt(int error_number, int line) override;

  // The first drawing call with a number that is not finite ("line 3,nan,..."), or "".
  const std::string& bad_call() const { return bad_call_; }
  // What the error screen showed ("number=11 line=30"), or "" when it was not reached.
  const std::string& error() const { return error_; }

 private:
  void check(const char* op, std::initializer_list<float> numbers);
  void check(const char* op, std::span<const platform::Point> pts);

  std::string keys_;
  std::size_t next_key_ = 0;
  std::string clock_;
  std::string bad_call_;
  std::string error_;
};

// Runs `program` on `surface` until it ends, asks for a key after the script, or reaches
// the error screen.
template <class Program>
void run_checked(const Program& program, CheckedSurface& surface) {
  try {
    program(surface);
  } catch (const platform::Stop&) {
  }
}

}  // namespace fuzz
