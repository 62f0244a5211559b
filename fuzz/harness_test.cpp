// The fuzz harness itself: how input bytes become a seed and keys, and which runs it calls
// faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fuzz/program_input.h"
#include "tools/replay/replay.h"

namespace {

TEST(ProgramInput, BytesBecomeTheSeedAndKeys) {
  struct Case {
    const char* name;
    // A std::string rather than a C string, so that a case can hold a zero byte.
    std::string bytes;
    int seed;
    std::string keys;
  };
  // 0x8D is 141, which gives the last seed only while 142 is a multiple of the seed count. The
  // last row indexes the 20 keys by value: 65 % 20 = 5 gives '5', 0 gives '0', and 156 % 20 = 16
  // gives 'x'.
  const Case cases[] = {
      {"empty", "", 0, ""},
      {"keys stand for themselves", std::string("\x05") + "12\r-./\b\fxya ", 5, "12\r-./\b\fxya "},
      {"newline is Enter, DEL is Delete", std::string("\x8D") + "\n\x7F", replay::kLastSeed, "\r\f"},
      {"seed wraps past the last seed", "\xFF", 255 % (replay::kLastSeed + 1), ""},
      {"other bytes pick a key by value", std::string("\x01") + "A" + std::string(1, '\0') + "\x9C", 1, "50x"},
  };
  for (const Case& c : cases) {
    const fuzz::ProgramInput in = fuzz::read_program_input(c.bytes);
    EXPECT_EQ(in.seed, c.seed) << c.name;
    EXPECT_EQ(in.keys, c.keys) << c.name;
  }
}

TEST(ProgramInput, TakesAtMostTheKeyCap) {
  // The seed byte does not count towards the cap: 350 key bytes follow it and 300 are kept.
  const std::string bytes = "\x01" + std::string(fuzz::kMaxKeys + 50, '1');
  EXPECT_EQ(fuzz::read_program_input(bytes).keys, std::string(fuzz::kMaxKeys, '1'));
}

TEST(ProgramRun, ReportsTheFaultsItLooksFor) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    programs::Program program;
    std::string fault;
  };
  const Case cases[] = {
      {"reads every key and ends",
       [](platform::Surface& P) {
         // The loop below has no exit of its own; waiting for a key past the script's end ends the
         // run without fault.
         P.line(0, 0, 10, 10, 0);
         while (true) P.poll_key();
       },
       ""},
      {"not finite while measuring is not drawn",
       [&](platform::Surface& P) {
         P.begin_measuring();
         P.line(nan, 0, 1, 1, 0);
         P.end_measuring();
       },
       ""},
      {"a line through NaN", [&](platform::Surface& P) { P.line(1, nan, 2, 3, 0); }, "not a finite number: line 1,nan,2,3"},
      {"an infinite text size",
       [&](platform::Surface& P) {
         // The size is not reported when set, but by the text call that uses it.
         P.set_font_size(inf);
         P.text(1, 2, 1, 1, 0, "x");
       },
       "not a finite number: text 1,2,1,1,inf"},
      {"a polygon corner", [&](platform::Surface& P) {
         // Only the corner that is not finite is named in the fault.
         const platform::Point pts[] = {{0, 0}, {inf, 1}, {2, 2}};
         P.polygon(pts, 0, 1);
       },
       "not a finite number: polygon inf,1"},
      {"the first bad call is the one told",
       [&](platform::Surface& P) {
         P.disc(nan, 1, 1, 0);
         P.box(nan, 1, 1, 1, 0);
       },
       "not a finite number: disc nan,1,1"},
      {"the error screen", [](platform::Surface& P) { P.halt(11, 30); }, "error screen: number=11 line=30"},
  };
  // Split into two literals because a hex escape would otherwise take in the digits after it; the
  // keys are "123".
  for (const Case& c : cases) EXPECT_EQ(fuzz::run_program_input(c.program, "\x01" "123"), c.fault) << c.name;
}

}  // namespace
