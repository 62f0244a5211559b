#include "platform/web/page_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/surface.h"

namespace {

using platform::DrawCall;

// A step of a page whose points move: its area wiped, then a frame, a label and the points
// drawn again at places of their own.
std::vector<DrawCall> step(int k) {
  const float x = 600 + static_cast<float>(k % 37) * 13.25f;
  return {
      {.op = DrawCall::Op::Fill, .x1 = 550, .y1 = 10, .x2 = 1850, .y2 = 420, .colour = 15, .fill = 15, .pen = 7},
      {.op = DrawCall::Op::Line, .x1 = 600, .y1 = 60, .x2 = 1200, .y2 = 60, .colour = 0, .pen = 5},
      {.op = DrawCall::Op::Box, .x1 = 600, .y1 = 60, .x2 = 1200, .y2 = 360, .colour = 2, .style = platform::LineStyle::Dash},
      {.op = DrawCall::Op::Text, .x1 = x, .y1 = 100, .x2 = 3, .y2 = 3, .colour = 0, .size = 16, .bold = true, .text = "A2"},
      {.op = DrawCall::Op::Disc, .x1 = x, .y1 = 200, .x2 = 0.5f, .colour = 4, .pen = 5},
  };
}

// What the page keeps stays what it shows, however many steps: after a hundred, the last
// step's calls alone (its wipe, over nothing kept, is not kept), as one frame paints them.
TEST(PageCalls, KeepsWhatThePageShowsOverAnyNumberOfSteps) {
  platform::PageCalls page;
  page.draw({.op = DrawCall::Op::Clear});
  page.draw({.op = DrawCall::Op::Text, .x1 = 20, .y1 = 600, .x2 = 1, .y2 = 1, .colour = 0, .size = 16, .text = "見出し"});
  for (int k = 0; k < 100; ++k) {
    for (const DrawCall& c : step(k)) page.draw(c);
    page.frame().clear();
  }
  platform::Frame want;
  want.add({.op = DrawCall::Op::Text, .x1 = 20, .y1 = 600, .x2 = 1, .y2 = 1, .colour = 0, .size = 16, .text = "見出し"});
  const std::vector<DrawCall> last = step(99);
  for (std::size_t i = 1; i < last.size(); ++i) want.add(last[i]);
  EXPECT_EQ(page.kept_calls(), last.size());
  EXPECT_EQ(page.kept().words(), want.words());
}

// The frame holds every paintable call since it was emptied, the kept page only what shows.
TEST(PageCalls, TheFrameHoldsWhatWasDrawnSinceItWasShown) {
  platform::PageCalls page;
  const DrawCall dot{.op = DrawCall::Op::Disc, .x1 = 3, .y1 = 4, .x2 = 0.5f, .colour = 1};
  page.draw(dot);
  page.draw({.op = DrawCall::Op::Line, .x1 = std::numeric_limits<float>::infinity()});
  platform::Frame one;
  one.add(dot);
  EXPECT_EQ(page.frame().words(), one.words());
  page.frame().clear();
  page.draw({.op = DrawCall::Op::Clear});
  EXPECT_EQ(page.kept_calls(), 0u);
  EXPECT_EQ(page.frame().words().size(), 2u);
}

}  // namespace
