/*
 * Feeds scripted entries to the sub-menu loop and checks the item returned, the number of reads
 * and the drawing on the band.
 */
#include "shell/interaction/sub_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_lines;

int choose(const std::string& keys, int items, int* reads = nullptr) {
  platform::Headless P{keys};
  shell::Lesson L{P};
  int item = shell::choose_sub_menu_item(L, " ①a　②終了", items);
  if (reads) *reads = static_cast<int>(log_lines(P, "fill").size()) / 2;  // field + band per read
  return item;
}

TEST(SubMenu, AsksAgainUntilTheNumberIsAnItem) {
  int reads = 0;
  // 0, the empty entry, -1, 3 and 2.5 are refused, so the sixth read gives 2.
  EXPECT_EQ(choose("0\r\r-1\r3\r2.5\r2\r", 2, &reads), 2);
  EXPECT_EQ(reads, 6);
  EXPECT_EQ(choose("1\r", 2), 1);
  EXPECT_EQ(choose("8/1\r", 8), 8);
  EXPECT_EQ(choose("3.0\r", 8), 3);
  // 5/2 is 2.5, within 1 to 8, and its whole part is returned; 13.5 below lies past 13 and is
  // asked again.
  EXPECT_EQ(choose("5/2\r", 8), 2);
  EXPECT_EQ(choose("13.5\r13\r", 13), 13);
}

TEST(SubMenu, LineIsDrawnOnTheBandAndTheBandWipedAfterTheRead) {
  platform::Headless P{"1\r"};
  shell::Lesson L{P};
  shell::choose_sub_menu_item(L, " ①a　②終了", 2);
  EXPECT_EQ(log_lines(P, "text").front(),
            "text x=32 y=666 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"①\"");
  EXPECT_EQ(P.log().back(), "fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15 pen=3");
}

}  // namespace
