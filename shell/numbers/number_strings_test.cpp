#include "shell/numbers/number_strings.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

TEST(NumberStrings, EveryElementFromOneGetsItsTextWithoutBlanks) {
  platform::Headless P;
  shell::Lesson L{P};
  L.T(0) = 5;
  L.T_s(0) = "例2";
  L.F_s(0) = "keep";
  L.T(3) = 12;
  L.T(4) = -7;
  L.T(5) = 0;
  L.T(80) = 999;
  L.T_s(6) = "月";  // replaced by the text of T(6), which is 0
  L.F(1) = -999;
  L.F(40) = 42;
  shell::fill_number_strings(L);
  EXPECT_EQ(L.T_s(3), "12");
  EXPECT_EQ(L.T_s(4), "-7");
  EXPECT_EQ(L.T_s(5), "0");
  EXPECT_EQ(L.T_s(6), "0");
  EXPECT_EQ(L.T_s(80), "999");
  EXPECT_EQ(L.F_s(1), "-999");
  EXPECT_EQ(L.F_s(40), "42");
  EXPECT_EQ(L.T_s(0), "例2");
  EXPECT_EQ(L.F_s(0), "keep");
}

// A whole number's text begins with a blank where a minus sign would stand; the bare text
// has none, and a fraction keeps its point.
TEST(NumberStrings, NumberTextWithoutItsBlank) {
  struct Case {
    float v;
    const char* text;
  };
  for (Case c : {Case{3, "3"}, Case{18, "18"}, Case{0, "0"}, Case{-7, "-7"}, Case{1.5f, "1.5"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shell::number_text(c.v), c.text);
  }
}

}  // namespace
