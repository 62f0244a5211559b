/*
 * Checks start-up and whole runs on a headless surface with a fixed clock or scripted keys. A run
 * can end in three ways, each with its own test: the exit item returns, a run-time error halts on
 * the error screen, and running out of input throws platform::Stop without halting.
 */
#include "shell/interaction/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

TEST(Startup, SeedIsHoursPlusMinutesPlusSeconds) {
  struct Case {
    const char* clock;
    int seed;
  };
  // 23 + 59 + 59 gives the largest seed; 01:02:03 and 03:02:01 both give 6, since only the sum
  // counts.
  for (Case c : {Case{"00:00:00", 0}, Case{"23:59:59", rt::kLastSeed}, Case{"01:02:03", 6},
                 Case{"03:02:01", 6}, Case{"12:00:00", 12}}) {
    platform::Headless P{"", c.clock};
    shell::Lesson L{P};
    EXPECT_EQ(shell::clock_seed(L), c.seed) << c.clock;
  }
}

TEST(Startup, PreparesFontPenAndSeed) {
  platform::Headless P{"", "23:59:59"};
  shell::Lesson L{P};
  // Values unlike those of start-up, so that the checks below fail if one is not set.
  P.set_font_size(8);
  P.set_pen_width(6);
  P.set_font_name("Times New Roman");
  shell::start_program(L);
  EXPECT_EQ(P.face(), platform::Face::Gothic);
  EXPECT_EQ(P.font_size(), 16);
  EXPECT_EQ(P.pen_width(), 3);
  rt::Random expected{rt::kLastSeed};
  // Generators with equal seeds give equal first numbers, which shows the seed without reading it.
  EXPECT_EQ(L.RND.next(), expected.next());
  EXPECT_TRUE(P.log().empty());
}

// T is sized with bound 80, so index 81 is the first one past its end.
void failing_unit(shell::Lesson& L) {
  L.T(81) = 1;  // out of bounds: error 9
}

// The exit item has nullptr in place of a unit.
constexpr std::array<shell::MenuItem, 2> kMenu{{{"1　x", failing_unit}, {"2　終了", nullptr}}};

TEST(Startup, RunTimeErrorAnywhereEndsOnTheErrorScreen) {
  platform::Headless P{"1\r2\r"};
  shell::Lesson L{P};
  EXPECT_THROW(shell::run_program(L, "T", kMenu), platform::Stop);
  EXPECT_TRUE(P.halted());
  EXPECT_EQ(P.error_number(), rt::kSubscript);
  EXPECT_GT(P.error_line(), 0);
  ASSERT_GE(P.log().size(), 2u);
  EXPECT_EQ(P.log()[P.log().size() - 2], "clear");
  const platform::testing::LogEntry last = platform::testing::parse_entry(P.log().back());
  EXPECT_TRUE(last.matches("text x=288 y=432 h=1 v=1 c=13 face=gothic size=16 bold=1 italic=0")) << P.log().back();
  EXPECT_TRUE(last.text.starts_with(" " + std::to_string(P.error_line()) + ", 9エラーが発生しました。")) << last.text;
  EXPECT_TRUE(P.keys_left());  // the "2" typed after is never read
}

TEST(Startup, ExitItemReturnsFromTheRun) {
  platform::Headless P{"2\r"};
  shell::Lesson L{P};
  shell::run_program(L, "T", kMenu);
  EXPECT_FALSE(P.halted());
}

TEST(Startup, ClosingTheWindowIsNotAnError) {
  // 3 matches neither item, so the run does not return; the Stop that follows is not caught as an
  // rt::Error.
  platform::Headless P{"3\r"};
  shell::Lesson L{P};
  EXPECT_THROW(shell::run_program(L, "T", kMenu), platform::Stop);
  EXPECT_FALSE(P.halted());
}

}  // namespace
