/*
 * Keys given to a headless platform answer the pause, and the tests check the drawing log and the
 * state left behind.
 */
#include "shell/interaction/key_wait.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_lines;

TEST(KeyWait, BannerAtPenThreeThenWipeAndTheCallersColourAndPenBack) {
  platform::Headless P{"x"};
  shell::Lesson L{P};
  // Differs from the banner's pen 3, so a missing restore would show at the end.
  P.set_pen_width(5);
  L.CCC1 = 5;
  shell::wait_for_key(L);
  const auto& log = P.log();
  // One banner fill, twelve glyphs, one key and one wipe make 15 entries.
  ASSERT_EQ(log.size(), 15u);
  EXPECT_EQ(log.front(), "fill x1=96 y1=657 x2=400 y2=693 border=13 fill=4 pen=3");
  EXPECT_EQ(log[1], "text x=128 y=666 h=1 v=1 c=9 face=gothic size=16 bold=1 italic=0 s=\"何\"");
  EXPECT_EQ(log[12], "text x=304 y=666 h=1 v=1 c=9 face=gothic size=16 bold=1 italic=0 s=\"。\"");
  EXPECT_EQ(log[13], "key k=\"x\"");
  EXPECT_EQ(log[14], "fill x1=0 y1=657 x2=400 y2=693 border=15 fill=15 pen=3");
  EXPECT_EQ(L.CCC1, 5);
  EXPECT_EQ(P.pen_width(), 5);
  EXPECT_EQ(L.I_s, "x");
  // The text starts at 128 and its twelve glyphs advance 16 each: 128 + 192 = 320.
  EXPECT_EQ(L.X, 320);
  EXPECT_EQ(L.Y, 666);
  EXPECT_TRUE(P.bold());
}

TEST(KeyWait, AnyKeyEndsTheWait) {
  platform::Headless P{"\r\b7"};
  shell::Lesson L{P};
  for (const char* key : {"\r", "\b", "7"}) {
    shell::wait_for_key(L);
    EXPECT_EQ(L.I_s, key);
  }
}

TEST(KeyWait, ClosingTheWindowWhileWaitingPassesThrough) {
  // No keys are supplied, so polling raises Stop, which must leave wait_for_key uncaught.
  platform::Headless P;
  shell::Lesson L{P};
  EXPECT_THROW(shell::wait_for_key(L), platform::Stop);
}

}  // namespace
