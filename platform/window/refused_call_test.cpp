// A call with a NaN or an infinity is refused alike by the headless page and the window's
// canvas: logged as asked, it draws nothing and changes nothing drawn before or after it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/window/canvas.h"
#include "platform/testing/canvas_pixels.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::DrawCall;
using platform::Point;
using platform::testing::read_pixels;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const Point kBadPoints[] = {{100, 100}, {kNaN, 300}, {300, 100}};

struct Case {
  const char* what;
  DrawCall call;
};
const Case kCases[] = {
    {"a line to NaN", {.op = DrawCall::Op::Line, .x1 = 10, .y1 = 10, .x2 = kNaN, .y2 = 400, .colour = 3, .pen = 3}},
    {"a box to infinity", {.op = DrawCall::Op::Box, .x1 = 10, .y1 = 10, .x2 = kInf, .y2 = 400, .colour = 3, .pen = 3}},
    // Reaching past every edge, so it would be taken for a wipe of the whole page.
    {"a page-colour fill over the infinite plane",
     {.op = DrawCall::Op::Fill, .x1 = -kInf, .y1 = -kInf, .x2 = kInf, .y2 = kInf, .colour = 15, .fill = 15, .pen = 3}},
    {"a fill over the infinite plane",
     {.op = DrawCall::Op::Fill, .x1 = -kInf, .y1 = -kInf, .x2 = kInf, .y2 = kInf, .colour = 12, .fill = 12, .pen = 1}},
    {"a disc of NaN radius", {.op = DrawCall::Op::Disc, .x1 = 300, .y1 = 300, .x2 = kNaN, .colour = 5, .pen = 3}},
    {"a polygon with a NaN point", {.op = DrawCall::Op::Polygon, .colour = 2, .fill = 14, .pen = 1, .pts = kBadPoints}},
    {"text magnified infinitely",
     {.op = DrawCall::Op::Text, .x1 = 40, .y1 = 40, .x2 = kInf, .y2 = 1, .colour = 0, .text = "何"}},
    {"text of NaN size",
     {.op = DrawCall::Op::Text, .x1 = 40, .y1 = 40, .x2 = 1, .y2 = 1, .colour = 0, .size = kNaN, .text = "何"}},
};

// A drawing around the refused call: something under it, and something after it.
std::vector<DrawCall> around(const DrawCall& bad) {
  static const Point triangle[] = {{900, 500}, {1100, 500}, {1000, 350}};
  return {{.op = DrawCall::Op::Fill, .x1 = 20, .y1 = 20, .x2 = 700, .y2 = 500, .colour = 3, .fill = 11, .pen = 3},
          {.op = DrawCall::Op::Text, .x1 = 60, .y1 = 60, .x2 = 2, .y2 = 2, .colour = 0, .text = "前"},
          {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = 5, .pen = 3},
          bad,
          {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = 15, .pen = 3},
          {.op = DrawCall::Op::Polygon, .colour = 2, .fill = 14, .pen = 1, .pts = triangle}};
}

std::vector<std::uint32_t> headless_pixels(const std::vector<DrawCall>& calls, bool read_after_each) {
  platform::Headless P;
  for (const DrawCall& c : calls) {
    P.draw(c);
    if (read_after_each) (void)P.pixel(0, 0);
  }
  std::vector<std::uint32_t> out;
  for (int y = 0; y < platform::kLogicalHeight; ++y)
    for (int x = 0; x < platform::kLogicalWidth; ++x) out.push_back(P.pixel(x, y));
  return out;
}

TEST(RefusedCall, BothBackEndsDrawNothingForANonFiniteNumber) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<DrawCall> with = around(c.call);
    std::vector<DrawCall> without = with;
    without.erase(without.begin() + 3);

    // The headless page logs the call as asked, and paints as if it had not been made,
    // whether its pixels are asked for at the end or after every call.
    platform::Headless logged;
    logged.draw(c.call);
    EXPECT_FALSE(platform::testing::all_coordinates_finite(logged));
    const std::vector<std::uint32_t> want = headless_pixels(without, false);
    EXPECT_TRUE(headless_pixels(with, false) == want) << "painted at the end";
    EXPECT_TRUE(headless_pixels(with, true) == want) << "painted after every call";

    // The window's canvas: the same pixels, no damage, nothing kept for a resize.
    platform::Canvas a(1000, 700), b(1000, 700);
    for (std::size_t i = 0; i < with.size(); ++i) {
      if (i == 3) {
        a.take_damage();
        const std::size_t kept = a.kept_calls();
        a.draw(with[i]);
        EXPECT_FALSE(a.changed());
        EXPECT_EQ(a.kept_calls(), kept);
      } else {
        a.draw(with[i]);
      }
    }
    for (const DrawCall& call : without) b.draw(call);
    const platform::DeviceRect all{0, 0, 1000, 700};
    EXPECT_TRUE(read_pixels(a, all) == read_pixels(b, all)) << "the canvas's pixels";
    a.resize(683, 360);
    b.resize(683, 360);
    EXPECT_TRUE(read_pixels(a, {0, 0, 683, 360}) == read_pixels(b, {0, 0, 683, 360})) << "painted anew at another size";
  }
}

}  // namespace
