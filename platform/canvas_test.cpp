#include "platform/canvas.h"

#include <gtest/gtest.h>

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
  EXPECT_LE(c.kept_calls(), 2u);
  for (int i = 0; i < 1000; ++i) {
    c.draw(dot(5));
    c.draw(dot(15));
  }
  EXPECT_LE(c.kept_calls(), 3u);
  // A fill that leaves part of the page uncovered is no wipe.
  c.draw({.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 54, .x2 = 1440, .y2 = 900, .colour = 15, .fill = 15, .pen = 3});
  EXPECT_GE(c.kept_calls(), 3u);
}

}  // namespace
