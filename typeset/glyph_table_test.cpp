/*
 * Draws short runs of markup on a page that logs the drawing calls, then compares the log, the
 * final pen and the flags left in State. The table kRows covers single glyphs and pending
 * exponents; the tests after it cover what lasts over several glyphs, such as a bracket pair or a
 * growing overline. Most go through draw_markup_run, so its change of "*" to "×" is checked as
 * well; the tall root test calls place_glyph and extend_root_overline directly.
 */
#include "typeset/glyph_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/markup_run.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using testing::Page;

// One run, the style it starts in and what it must produce: `drawn` is the complete log in drawing
// order, empty for a blank, and `advance` is counted from the start at x = 100.
struct Row {
  const char* run;  // drawn by draw_markup_run from (100, 200)
  float bun, kakko;
  float advance;
  std::vector<std::string> drawn;
};

// Every row of the glyph table, in both styles where they differ, at pen width 2 so that a
// stroke's own width shows.
const Row kRows[] = {
    {".", 0, 0, 8, {"text x=97 y=214 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\".\""}},
    {".", 1, 0, 8, {"text x=97 y=214 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\".\""}},
    {"(", 0, 1, 27, {"text x=96 y=194 h=3 v=4 c=5 face=gothic size=16 bold=1 italic=0 s=\"(\""}},
    {")", 1, 1, 27, {"text x=106 y=194 h=3 v=4 c=5 face=gothic size=16 bold=1 italic=0 s=\")\""}},
    {"=", 0, 0, 32, {"text x=104 y=200 h=3 v=3 c=5 face=gothic size=14 bold=1 italic=0 s=\"=\""}},
    {"=", 1, 0, 32, {"text x=104 y=200 h=3 v=3 c=5 face=gothic size=14 bold=1 italic=0 s=\"=\""}},
    {"\\2", 0, 0, 24, {"text x=100 y=190 h=6 v=3 c=5 face=gothic size=8 bold=1 italic=0 s=\"2\""}},
    {"\\2", 1, 0, 24, {"text x=100 y=190 h=6 v=3 c=5 face=gothic size=8 bold=1 italic=0 s=\"2\""}},
    {"^2", 1, 0, 24, {"text x=100 y=196 h=6 v=3 c=5 face=gothic size=8 bold=1 italic=0 s=\"2\""}},
    {"^2", 0, 0, 24, {"text x=100 y=200 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\"2\""}},
    {"x", 1, 0, 32, {"text x=104 y=184 h=12 v=5 c=5 face=serif size=8 bold=1 italic=1 s=\"x\""}},
    {"a", 0, 0, 27, {"text x=104 y=178 h=10 v=7 c=5 face=serif size=8 bold=1 italic=1 s=\"a\""}},
    {"c", 0, 0, 27, {"text x=104 y=178 h=10 v=7 c=5 face=serif size=8 bold=1 italic=1 s=\"c\""}},
    {"-", 1, 0, 32, {"line x1=106 y1=214 x2=126 y2=214 c=5 pen=5 style=solid"}},
    {"+", 1, 0, 32,
     {"line x1=106 y1=214 x2=126 y2=214 c=5 pen=5 style=solid",
      "line x1=116 y1=204 x2=116 y2=224 c=5 pen=5 style=solid"}},
    {"-", 0, 0, 27, {"line x1=104 y1=220 x2=123 y2=220 c=5 pen=5 style=solid"}},
    {"+", 0, 0, 27,
     {"line x1=104 y1=222 x2=123 y2=222 c=5 pen=5 style=solid",
      "line x1=113 y1=210 x2=113 y2=234 c=5 pen=5 style=solid"}},
    {"*", 0, 0, 27, {"text x=96 y=200 h=2 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"×\""}},
    {"/", 0, 0, 27, {"text x=96 y=200 h=2 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"÷\""}},
    {"@", 0, 0, 27, {"text x=96 y=200 h=2 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"±\""}},
    {"@", 1, 0, 38, {"text x=100 y=200 h=3 v=3 c=5 face=gothic size=11 bold=1 italic=0 s=\"±\""}},
    {" ", 0, 0, 27, {}},
    {" ", 1, 0, 27, {}},
    {"　", 1, 0, 38, {"text x=100 y=200 h=3 v=3 c=5 face=gothic size=11 bold=1 italic=0 s=\"　\""}},
    {"何", 0, 0, 34, {"text x=100 y=200 h=2 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"何\""}},
    {"b", 1, 0, 32, {"text x=100 y=200 h=4 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\"b\""}},
    {"7", 0, 0, 27, {"text x=100 y=200 h=3 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"7\""}},
    {"(", 0, 0, 27, {"text x=100 y=200 h=3 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"(\""}},
    {"ｱ", 0, 0, 27, {"text x=100 y=200 h=3 v=3 c=5 face=gothic size=16 bold=1 italic=0 s=\"ｱ\""}},
    // After "^" any character is an exponent glyph: no strokes, no serif.
    {"^-", 0, 0, 24, {"text x=100 y=200 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\"-\""}},
    {"^x", 1, 0, 24, {"text x=100 y=196 h=6 v=3 c=5 face=gothic size=8 bold=1 italic=0 s=\"x\""}},
    // "." keeps a pending exponent for the character after it.
    {"^.2", 0, 0, 32,
     {"text x=97 y=214 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\".\"",
      "text x=108 y=200 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\"2\""}},
    // Both flags: the high exponent first, then an ordinary one.
    {"\\^23", 0, 0, 48,
     {"text x=100 y=190 h=6 v=3 c=5 face=gothic size=8 bold=1 italic=0 s=\"2\"",
      "text x=124 y=200 h=3 v=2 c=5 face=gothic size=16 bold=1 italic=0 s=\"3\""}},
};

TEST(GlyphTable, EveryRowDrawsAndAdvancesExactly) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string("run \"") + row.run + "\" BUN=" + std::to_string(row.bun));
    // A new page for each row keeps flags, pen width and log entries from carrying over.
    Page page;
    State& S = page.S;
    page.P.set_pen_width(2);
    S.X = 100;
    S.Y = 200;
    S.BUN = row.bun;
    S.KAKKO = row.kakko;
    draw_markup_run(S, 5, row.run);
    EXPECT_EQ(page.log(), row.drawn);
    EXPECT_EQ(S.X, 100 + row.advance);
    EXPECT_EQ(S.Y, 200);
    // Both exponent flags must be used up by the end of the run. KAKKO isn't compared: the tall
    // "(" rule doesn't clear it.
    EXPECT_EQ(S.JYOU, kNoExponent);
    EXPECT_EQ(S.JYOUK, kNoExponent);
    EXPECT_EQ(page.font(), "gothic size=16 bold=0 italic=0");
    // A stroke leaves the width at 3, so finding 2 here means draw_markup_run put back the width
    // it began with.
    EXPECT_EQ(page.P.pen_width(), 2);
  }
}

// The tall "(" draws without clearing KAKKO, the "1" passes it on, and the tall ")" clears it, so
// the second pair falls through to the plain row.
TEST(GlyphTable, OneKakkoMakesOnePairOfTallBrackets) {
  Page page;
  State& S = page.S;
  S.KAKKO = kTallBrackets;
  draw_markup_run(S, 0, "(1)()");
  const auto texts = page.entries("text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_TRUE(texts[0].matches("text h=3 v=4"));  // tall "("
  EXPECT_TRUE(texts[2].matches("text h=3 v=4"));  // tall ")" ends the flag
  EXPECT_TRUE(texts[3].matches("text h=3 v=3"));
  EXPECT_TRUE(texts[4].matches("text h=3 v=3"));
  EXPECT_EQ(S.KAKKO, kPlainBrackets);
  // The tall rows keep the default advance of 27, the same as the plain one, so five glyphs end at
  // 135.
  EXPECT_EQ(S.X, 27 * 5);
}

// The rule compares one character at a time with "a", "x" and "c", so "c" turns italic while the
// "m" beside it is drawn in Gothic again, at x = 27 after the advance of the "c".
TEST(GlyphTable, LettersAreTestedOneByOne) {
  Page page;
  draw_markup_run(page.S, 0, "cm");
  const auto texts = page.entries("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].matches("text face=serif size=8 bold=1 italic=1 s=\"c\""));
  EXPECT_TRUE(texts[1].matches("text x=27 y=0 h=3 v=3 c=0 face=gothic size=16 bold=1 italic=0 s=\"m\""));
}

// The root sign takes 28, which puts TXM at 128. The "2" then ends at 155 and the "5" at 182, and
// both lines start from 128, not from the glyph before. With no "ﾝ" in the run, the root stays
// open.
TEST(RootOverline, EachGlyphRedrawsTheWholeOverline) {
  Page page;
  State& S = page.S;
  page.P.set_pen_width(6);
  S.X = 100;
  S.Y = 200;
  draw_markup_run(S, 0, "!25");
  EXPECT_EQ(page.only("line"), (std::vector<std::string>{
                                   "line x1=128 y1=196 x2=155 y2=196 c=0 pen=3 style=solid",
                                   "line x1=128 y1=196 x2=182 y2=196 c=0 pen=3 style=solid",
                               }));
  EXPECT_EQ(S.TXM, 128);
  EXPECT_EQ(S.HROOT, kRoot);
  EXPECT_EQ(page.P.pen_width(), 6);
}

// In a fraction's part the sign takes 26 and a digit 32, so the overline starts at 10 + 26 = 36
// and reaches 68, then 100. The "2" after "ﾝ" adds no line, because the root is closed by then.
TEST(RootOverline, SmallRootLiesSixAboveTheLine) {
  Page page;
  State& S = page.S;
  S.BUN = kFractionPart;
  S.X = 10;
  S.Y = 50;
  draw_markup_run(S, 0, "!11ﾝ2");
  EXPECT_EQ(page.only("line"), (std::vector<std::string>{
                                   "line x1=36 y1=44 x2=68 y2=44 c=0 pen=3 style=solid",
                                   "line x1=36 y1=44 x2=100 y2=44 c=0 pen=3 style=solid",
                               }));
  EXPECT_EQ(S.HROOT, kNoRoot);
  EXPECT_EQ(S.TXM, 36);  // the closed root's start is left as its sign set it
}

// With kTallRoot the glyph still moves the pen, 40 + 27 = 67, but extend_root_overline returns
// before drawing and leaves TXM and HROOT as they were set.
TEST(RootOverline, TallRootLeavesItsOverlineToTheFraction) {
  Page page;
  State& S = page.S;
  S.HROOT = kTallRoot;
  S.TXM = 5;
  const float pen = place_glyph(S, 0, "7", 40, 0);
  EXPECT_EQ(pen, 67);
  extend_root_overline(S, 0, pen);
  EXPECT_TRUE(page.only("line").empty());
  EXPECT_EQ(S.TXM, 5);
  EXPECT_EQ(S.HROOT, kTallRoot);
}

}  // namespace
}  // namespace typeset
