#include "platform/window/blink_dot.h"

#include <gtest/gtest.h>

namespace {

using platform::BlinkDot;
using platform::DeviceRect;
using platform::DrawCall;

DrawCall dot(int colour, float x = 1064) {
  return {.op = DrawCall::Op::Disc, .x1 = x, .y1 = 656, .x2 = 4, .colour = colour, .pen = 3};
}
const DeviceRect kArea{530, 325, 538, 333};
const BlinkDot::Pixels kPage(64, 0xFFFFFF), kInk(64, 0x0046D5);

// Only the same disc in the page colour, right after the disc, is its off phase.
TEST(BlinkDot, TheOffPhaseIsTheSameDiscInThePageColourRightAfterIt) {
  DrawCall moved = dot(15, 200), wider = dot(15), fill = dot(15);
  wider.pen = 5;
  fill.op = DrawCall::Op::Fill;
  struct Case {
    const char* what;
    DrawCall on, off;
    bool between;  // something else drawn in between
    bool is_off;
  } cases[] = {
      {"the off phase", dot(5), dot(15), false, true},
      {"something drawn in between", dot(5), dot(15), true, false},
      {"another place", dot(5), moved, false, false},
      {"another pen", dot(5), wider, false, false},
      {"not a disc", dot(5), fill, false, false},
      {"in another colour", dot(5), dot(3), false, false},
      {"after a disc in the page colour", dot(15), dot(15), false, false},
  };
  for (const Case& c : cases) {
    BlinkDot b;
    b.disc_drawn(c.on, kArea, kPage);
    if (c.between) b.other_drawn();
    const BlinkDot::Snapshot* under = b.under(c.off);
    ASSERT_EQ(under != nullptr, c.is_off) << c.what;
    if (under) {
      EXPECT_EQ(under->area, kArea);
      EXPECT_EQ(under->pixels, kPage);
    }
  }
}

// An off phase is painted again only when what it would leave differs from what the last one
// left: over the same pixels, it is not.
TEST(BlinkDot, AnOffPhaseOverWhatTheLastOneLeftRepeatsIt) {
  BlinkDot b;
  b.disc_drawn(dot(5), kArea, kPage);
  EXPECT_FALSE(b.off_repeats(dot(15))) << "no off phase yet";
  b.off_painted(dot(15), kArea, kPage);
  b.other_drawn();
  b.disc_drawn(dot(5), kArea, kPage);
  EXPECT_TRUE(b.off_repeats(dot(15)));
  b.disc_drawn(dot(5), kArea, kInk);
  EXPECT_FALSE(b.off_repeats(dot(15))) << "other pixels under the dot";
  b.disc_drawn(dot(5), {0, 0, 8, 8}, kPage);
  EXPECT_FALSE(b.off_repeats(dot(15))) << "another area";
}

// The held area is sent at a settle only when it holds other pixels than were last sent; a
// dot drawn elsewhere before a settle gives back the area held before, to be sent.
TEST(BlinkDot, TheHeldAreaIsSentOnlyWhenItChanged) {
  BlinkDot b;
  EXPECT_TRUE(b.hold(kArea).empty());
  EXPECT_TRUE(b.changed());
  EXPECT_TRUE(b.settle(kInk)) << "never sent";
  EXPECT_FALSE(b.changed());
  b.sent(kInk);
  EXPECT_FALSE(b.settle(kPage)) << "not drawn on since";

  b.hold(kArea);
  EXPECT_FALSE(b.settle(kInk)) << "back to what was sent";
  b.hold(kArea);
  EXPECT_TRUE(b.settle(kPage)) << "other pixels";

  b.hold(kArea);
  const DeviceRect elsewhere{100, 325, 108, 333};
  EXPECT_EQ(b.hold(elsewhere), kArea) << "unsettled, then a dot elsewhere";
  EXPECT_EQ(b.area(), elsewhere);
  b.settle(kInk);
  EXPECT_TRUE(b.hold(kArea).empty()) << "settled before it moved";
}

}  // namespace
