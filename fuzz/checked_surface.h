// The headless surface with one more check for the fuzz targets: the first drawing call
// that reaches it with a coordinate, size or magnification that is not a finite number.
#pragma once

#include <string>

#include "platform/headless.h"

namespace fuzz {

class CheckedSurface final : public platform::Headless {
 public:
  using Headless::Headless;

  void line(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) override;
  void box(float x1, float y1, float x2, float y2, int colour, platform::LineStyle style) override;
  void fill(float x1, float y1, float x2, float y2, int border, int fill) override;
  void disc(float x, float y, float r, int colour) override;
  void poly(std::span<const platform::Point> pts, int colour) override;
  void polygon(std::span<const platform::Point> pts, int colour, int fill) override;
  void text(float x, float y, float h, float v, int colour, std::string_view s) override;

  // The first call with a number that is not finite ("line 3,nan,..."), or "".
  const std::string& bad_call() const { return bad_call_; }

 private:
  void check(const char* op, std::initializer_list<float> numbers);
  std::string bad_call_;
};

}  // namespace fuzz
