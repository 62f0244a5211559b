#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/painter.h"
#include "platform/window_testing.h"

namespace {

using platform::Canvas;
using platform::DrawCall;

DrawCall text(float x, float y, const char* s) {
  return {.op = DrawCall::Op::Text, .x1 = x, .y1 = y, .x2 = 1, .y2 = 1, .colour = 0, .text = s};
}
DrawCall dot(int colour) { return {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = colour, .pen = 3}; }

// What is kept for painting the page anew stays the page's own calls: a wipe of the whole
// page drops everything before it, and a prompt blinking for hours adds nothing.
TEST(Canvas, KeepsOnlyTheCallsSinceTheLastWipeAndNoBlinks) {
  Canvas c(683, 360);
  for (int i = 0; i < 50; ++i) c.draw(text(10, 10 + i, "前"));
  c.draw({.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3});
  c.draw(text(1008, 648, "入力"));
  EXPECT_LE(kept_calls(c), 2u);
  for (int i = 0; i < 1000; ++i) {
    c.draw(dot(5));
    c.draw(dot(15));
  }
  EXPECT_LE(kept_calls(c), 3u);
  // A fill that leaves part of the page uncovered is no wipe.
  c.draw({.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 54, .x2 = 1440, .y2 = 900, .colour = 15, .fill = 15, .pen = 3});
  EXPECT_GE(kept_calls(c), 3u);
}

// The screen is sent the dot's area only when it differs from what was sent there last: a
// blink drawn and undrawn between two presents sends nothing, whatever came between.
TEST(Canvas, SendsTheDotsAreaOnlyWhenItDiffersFromWhatWasLastTaken) {
  auto sends_at = [](std::vector<platform::DeviceRect> damage, int x, int y) {
    return std::any_of(damage.begin(), damage.end(),
                       [&](const platform::DeviceRect& r) { return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1; });
  };
  const int dx = 1064 / 2, dy = 656 / 2;  // the dot's centre at half scale
  Canvas c(683, 360);
  c.draw(text(1008, 648, "入力"));
  c.take_damage();
  c.draw(dot(5));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the first on";
  for (int i = 0; i < 3; ++i) {
    c.draw(dot(15));
    c.draw(dot(5));
    c.settle();
    EXPECT_FALSE(c.changed()) << "round " << i;
    EXPECT_TRUE(c.take_damage().empty()) << "round " << i;
  }
  c.draw(dot(15));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "an off phase the screen has not seen";

  // The area wiped and the wipe sent: the dot drawn there again is sent, though it is what
  // was sent there once before.
  c.draw(dot(5));
  c.take_damage();
  c.draw({.op = DrawCall::Op::Fill, .x1 = 1000, .y1 = 620, .x2 = 1200, .y2 = 700, .colour = 15, .fill = 15, .pen = 3});
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the wipe";
  c.draw(dot(5));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the dot after the wipe";

  // A dot drawn elsewhere before a take: the one held before is sent too.
  c.draw(dot(15));
  DrawCall far = dot(5);
  far.x1 = 200;
  c.draw(far);
  const auto both = c.take_damage();
  EXPECT_TRUE(sends_at(both, dx, dy));
  EXPECT_TRUE(sends_at(both, 100, dy));
}

std::vector<DrawCall> two_pages() {
  static const platform::Point triangle[] = {{900, 500}, {1100, 500}, {1000, 350}};
  DrawCall wipe{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3};
  DrawCall clear_page{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 54, .x2 = 1440, .y2 = 900, .colour = 15, .fill = 15, .pen = 3};
  DrawCall frame{.op = DrawCall::Op::Fill, .x1 = 22, .y1 = 10, .x2 = 1342, .y2 = 610, .colour = 15, .fill = 10, .pen = 3};
  DrawCall line{.op = DrawCall::Op::Line, .x1 = 0.5f, .y1 = 700, .x2 = 1365.5f, .y2 = 719.5f, .colour = 3, .pen = 5};
  DrawCall tri{.op = DrawCall::Op::Polygon, .colour = 2, .fill = 14, .pen = 1, .pts = triangle};
  DrawCall serif = text(300, 200, "ax+b");
  serif.face = platform::Face::Serif;
  serif.italic = true;
  serif.x2 = serif.y2 = 3;
  DrawCall clear{.op = DrawCall::Op::Clear};
  // A page-colour fill inside the page, over part of the drawing: its edges fall inside pixels.
  DrawCall patch{.op = DrawCall::Op::Fill, .x1 = 320, .y1 = 150, .x2 = 1050, .y2 = 420, .colour = 15, .fill = 15, .pen = 3};
  DrawCall edge_box{.op = DrawCall::Op::Box, .x1 = 0, .y1 = 0, .x2 = 1365, .y2 = 719, .colour = 4, .pen = 1};
  // A wipe reaching farther than Cairo paints as asked: painted as Cairo paints it.
  DrawCall beyond{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 8e6f, .y2 = 8e6f, .colour = 15, .fill = 15, .pen = 3};
  return {clear, frame, text(264, 30, "＜メニュー＞"), line, dot(5), edge_box, clear_page, wipe, tri, serif,
          beyond, text(1008, 648, "入力"), patch, wipe, text(10, 10, "次")};
}

// However a page is wiped (only where something was drawn) the pixels are those of painting
// every call in turn, at scales that put the page's edges inside pixels.
TEST(Canvas, PaintsWhatPaintingEveryCallWouldAtAnyScale) {
  for (auto size : {std::pair{683, 360}, std::pair{1000, 700}, std::pair{1921, 1003}}) {
    const int w = size.first, h = size.second;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const double scale = std::min(w / 1366.0, h / 720.0);
    platform::Painter plain(w, h, scale, (w - 1366 * scale) / 2, (h - 720 * scale) / 2);
    Canvas c(w, h);
    auto same = [&] {
      cairo_surface_flush(plain.surface());
      const unsigned char* a = cairo_image_surface_get_data(plain.surface());
      const unsigned char* b = c.pixels();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          std::uint32_t p, q;
          std::memcpy(&p, a + y * c.stride() + x * 4, 4);
          std::memcpy(&q, b + y * c.stride() + x * 4, 4);
          if ((p & 0xFFFFFF) != (q & 0xFFFFFF)) return testing::AssertionFailure() << "pixel " << x << "," << y;
        }
      return testing::AssertionSuccess();
    };
    const std::vector<DrawCall> calls = two_pages();
    for (std::size_t n = 0; n < calls.size(); ++n) {
      const DrawCall& call = calls[n];
      c.draw(call);
      platform::paint_call(plain, call);
      EXPECT_TRUE(same()) << "after call " << n;
    }
  }
}

// A wipe, or a fill in the page colour over part of the page, after a small drawing changes,
// and so sends, little more than that drawing.
TEST(Canvas, AWipeSendsOnlyWhereSomethingWasDrawn) {
  const DrawCall wipes[] = {
      {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3},
      {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 700, .y2 = 400, .colour = 15, .fill = 15, .pen = 3},
  };
  for (const DrawCall& wipe : wipes) {
    SCOPED_TRACE(wipe.x2);
    Canvas c(1920, 1011);
    c.draw({.op = DrawCall::Op::Clear});
    c.draw(text(10, 10, "次"));
    c.take_damage();
    c.draw(wipe);
    long area = 0;
    for (const auto& r : c.take_damage()) area += r.area();
    EXPECT_GT(area, 0);
    EXPECT_LE(area, 2 * 64 * 64);
    // The drawing is gone: the next wipe has nothing left to change.
    c.draw(wipe);
    EXPECT_FALSE(c.changed());
  }
}

}  // namespace
