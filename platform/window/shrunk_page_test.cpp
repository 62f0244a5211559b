#include "platform/window/shrunk_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/draw_call.h"
#include "platform/core/surface.h"

namespace {

using platform::Canvas;
using platform::DrawCall;
using platform::ShrunkPage;

// The pixels of a shown image, 0xRRGGBB, row by row.
std::vector<std::uint32_t> shown_pixels(const ShrunkPage& page) {
  const platform::ScreenImage image = page.image();
  std::vector<std::uint32_t> out(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(out.data() + static_cast<std::size_t>(y) * image.width,
                image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride, static_cast<std::size_t>(image.width) * 4);
  for (std::uint32_t& p : out) p &= 0xFFFFFF;
  return out;
}

// Draws `calls` on the canvas of a window of `w` x `h`, a call at a time, each shown by the
// canvas's damage alone as the window shows it; after every call the window's image is what
// showing the canvas whole onto a fresh one gives, byte for byte.
testing::AssertionResult shows_by_damage_what_a_whole_show_shows(const std::vector<DrawCall>& calls, int w, int h) {
  const platform::CanvasSize size = platform::canvas_size(w, h);
  if (!size.shrunk) return testing::AssertionFailure() << "the window is not small enough to show the page shrunk";
  Canvas canvas(size.width, size.height);
  ShrunkPage by_damage(w, h);
  by_damage.show(canvas, canvas.take_damage(), true);
  for (std::size_t n = 0; n < calls.size(); ++n) {
    canvas.draw(calls[n]);
    by_damage.show(canvas, canvas.take_damage(), false);
    ShrunkPage whole(w, h);
    whole.show(canvas, {}, true);
    if (!by_damage.failure().empty() || !whole.failure().empty())
      return testing::AssertionFailure() << "not shown: " << by_damage.failure() << whole.failure();
    const std::vector<std::uint32_t> a = shown_pixels(by_damage), b = shown_pixels(whole);
    std::size_t differ = 0, first = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i] && differ++ == 0) first = i;
    if (differ != 0)
      return testing::AssertionFailure() << "after call " << n << ", " << differ << " pixels differ, the first at "
                                         << first % w << "," << first / w;
  }
  return testing::AssertionSuccess();
}

// A page drawn and partly wiped, a dot blinking, at window sizes below the page at the
// smallest scale: what the window shows for the damage is what a whole show gives.
TEST(ShrunkPage, ShowsByDamageWhatAWholeShowShows) {
  static const platform::Point triangle[] = {{300, 500}, {420, 520}, {350, 380}};
  DrawCall title{.op = DrawCall::Op::Text, .x1 = 264, .y1 = 30, .x2 = 2, .y2 = 2, .colour = 9, .bold = true,
                 .text = "二次方程式"};
  DrawCall digit{.op = DrawCall::Op::Text, .x1 = 1056, .y1 = 648, .x2 = 1, .y2 = 1, .colour = 5, .bold = true, .text = "１"};
  const std::vector<DrawCall> calls = {
      {.op = DrawCall::Op::Clear},
      {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1365, .y2 = 90, .colour = 4, .fill = 4},
      title,
      {.op = DrawCall::Op::Line, .x1 = 40, .y1 = 200, .x2 = 900, .y2 = 260, .colour = 3, .pen = 3},
      {.op = DrawCall::Op::Polygon, .colour = 2, .fill = 14, .pen = 1, .pts = triangle},
      {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = 5, .pen = 3},
      {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = 15, .pen = 3},
      digit,
      {.op = DrawCall::Op::Box, .x1 = 700.5f, .y1 = 300, .x2 = 1100, .y2 = 470.5f, .colour = 0, .pen = 2},
      {.op = DrawCall::Op::Fill, .x1 = 320, .y1 = 150, .x2 = 1050, .y2 = 420, .colour = 15, .fill = 15, .pen = 3},
      {.op = DrawCall::Op::Disc, .x1 = 7, .y1 = 713, .x2 = 30, .colour = 12, .pen = 1},
  };
  const std::pair<int, int> sizes[] = {{640, 480}, {400, 300}, {320, 240}, {600, 300}, {682, 359}, {517, 391}, {100, 50}};
  for (const auto& [w, h] : sizes)
    EXPECT_TRUE(shows_by_damage_what_a_whole_show_shows(calls, w, h)) << w << "x" << h;
}

}  // namespace
