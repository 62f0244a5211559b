#include "platform/window/blink_dot.h"

#include <gtest/gtest.h>

namespace {

using platform::BlinkDot;
using platform::DeviceRect;

const DeviceRect kArea{530, 325, 538, 333};
const BlinkDot::Pixels kPage(64, 0xFFFFFF), kInk(64, 0x0046D5);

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
