/*
 * Draws short runs on a logging Page and checks the exact log lines, how far X moved, and the mode
 * state, font and pen left behind. The run drawer does not reset the mode state, so a case that
 * needs a clean start builds its own Page, while draws that share a Page see what the one before
 * left. Expected positions are sums of glyph advances from the starting X.
 */
#include "typeset/markup_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/markup.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using testing::Page;

// Traced for BUN 0 from (100, 200): the sign's first offset (4, 36) gives 104,236 and its last
// (32, -4) gives 132,196, while X moves only 28, to 128. With BUN 1 the small sign's last point is
// 126,194 and X is also 126.
TEST(MarkupRun, RadicalSignsByStyle) {
  struct Case {
    float bun;
    const char* sign;  // "!" and "√" are the same mark
    std::string poly;
    float advance, hroot;
  };
  const Case cases[] = {
      {0, "!", "poly c=3 pen=3 pts=104,236;108,224;116,240;124,196;132,196", 28, 1},
      {0, "√", "poly c=3 pen=3 pts=104,236;108,224;116,240;124,196;132,196", 28, 1},
      {1, "!", "poly c=3 pen=3 pts=104,224;108,213;116,229;124,194;126,194", 26, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sign) + " BUN=" + std::to_string(c.bun));
    Page page;
    State& S = page.S;
    page.P.set_pen_width(5);
    S.X = 100;
    S.Y = 200;
    S.BUN = c.bun;
    draw_markup_run(S, 3, c.sign);
    EXPECT_EQ(page.log(), std::vector<std::string>{c.poly});
    EXPECT_EQ(S.X, 100 + c.advance);
    // The overline starts from TXM, so TXM has to equal the pen just past the sign for the line to
    // join it.
    EXPECT_EQ(S.TXM, S.X);
    EXPECT_EQ(S.HROOT, c.hroot);
    EXPECT_EQ(page.P.pen_width(), 5);
  }
}

// draw_markup_text hands over one character per call, so "7" gets its overline only because HROOT
// and TXM last from the call that drew the sign. The overline's 96 is the line's 100 less 4, the
// height of the sign's top stroke.
TEST(MarkupRun, RootThroughTheLineDrawer) {
  Page page;
  State& S = page.S;
  S.X = 0;
  S.Y = 100;
  draw_markup_text(S, 0, "x=@!7ﾝ");
  // "x" 27, "=" 32, "±" 27, the sign at 86 (28), "7" at 114 under the overline.
  EXPECT_EQ(page.log(), (std::vector<std::string>{
                            "text x=4 y=78 h=10 v=7 c=0 face=serif size=8 bold=1 italic=1 s=\"x\"",
                            "text x=31 y=100 h=3 v=3 c=0 face=gothic size=14 bold=1 italic=0 s=\"=\"",
                            "text x=55 y=100 h=2 v=3 c=0 face=gothic size=16 bold=1 italic=0 s=\"±\"",
                            "poly c=0 pen=3 pts=90,136;94,124;102,140;110,96;118,96",
                            "text x=114 y=100 h=3 v=3 c=0 face=gothic size=16 bold=1 italic=0 s=\"7\"",
                            "line x1=114 y1=96 x2=141 y2=96 c=0 pen=3 style=solid",
                        }));
  EXPECT_EQ(S.X, 141);
  EXPECT_EQ(S.HROOT, kNoRoot);
}

TEST(MarkupRun, MarkersTakeNoRoom) {
  Page page;
  State& S = page.S;
  S.HROOT = kRoot;  // a root left open elsewhere
  // An arbitrary value that closing the root must leave alone: the mark changes HROOT only.
  S.TXM = 3;
  S.X = 50;
  draw_markup_run(S, 0, "ﾝ");
  EXPECT_TRUE(page.log().empty());
  EXPECT_EQ(S.X, 50);
  EXPECT_EQ(S.HROOT, kNoRoot);
  EXPECT_EQ(S.TXM, 3);

  draw_markup_run(S, 0, "\\");
  EXPECT_EQ(S.X, 50);
  EXPECT_EQ(S.JYOUK, kExponentNext);
  EXPECT_TRUE(page.log().empty());
}

TEST(MarkupRun, NumeratorOfTheFormulaInOneRun) {
  Page page;
  State& S = page.S;
  S.BUN = kFractionPart;
  S.X = 0;
  S.Y = 100;
  draw_markup_run(S, 0, "-(-9)@!(-9)^2-4*1*6ﾝ");
  // "-" "(" "-" "9" ")" "±" = 32*5 + 38; the small sign ends at 224.
  const auto lines = page.only("line");
  ASSERT_FALSE(lines.empty());
  // The last overline spans the whole root, from TXM at 224 to the final pen at 580, at 100 - 6 =
  // 94, the small sign's top.
  EXPECT_EQ(lines.back(), "line x1=224 y1=94 x2=" + platform::format_number(S.X) + " y2=94 c=0 pen=3 style=solid");
  for (const auto& t : page.entries("text")) EXPECT_NE(t.text, "*");
  EXPECT_EQ(page.entries("text").back().text, "6");
  EXPECT_EQ(S.HROOT, kNoRoot);
  EXPECT_EQ(S.JYOU, kNoExponent);
  // 198 + 26 + "(" "-" "9" ")" 128 + exponent 24 + "-" "4" 64 + "×" 38 + "1" 32 + "×" 38 + "6" 32
  EXPECT_EQ(S.X, 198 + 26 + 128 + 24 + 64 + 38 + 32 + 38 + 32);
}

TEST(MarkupRun, DivisionAndTimesSigns) {
  Page page;
  draw_markup_text(page.S, 0, "8*5/2=");
  const auto texts = page.entries("text");
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1].text, "×");
  EXPECT_EQ(texts[3].text, "÷");
  EXPECT_EQ(page.S.X, 27 * 5 + 32);
}

TEST(MarkupRun, PenWidthIsThreeInsideAndRestoredAfter) {
  Page page;
  State& S = page.S;
  page.P.set_pen_width(5);
  draw_markup_run(S, 0, "!2+3");
  for (const auto& l : page.only("line")) {
    const platform::testing::LogEntry e = platform::testing::parse_entry(l);
    EXPECT_TRUE(e.matches("line pen=3 style=solid") || e.matches("line pen=5 style=solid")) << l;
  }
  // The overline after the "+" strokes is drawn at 3, not at the caller's 5.
  EXPECT_TRUE(page.entries("line").back().matches("line pen=3 style=solid"));
  EXPECT_EQ(page.P.pen_width(), 5);
}

TEST(MarkupRun, SelectsItsOwnFontWhateverTheCallerHad) {
  Page page;
  page.P.set_font_name("Times New Roman");
  page.P.set_font_size(8);
  page.P.set_bold(false);
  page.S.Y = 30;
  draw_markup_run(page.S, 0, "b");
  EXPECT_EQ(page.log(), std::vector<std::string>{
                            "text x=0 y=30 h=3 v=3 c=0 face=gothic size=16 bold=1 italic=0 s=\"b\""});
  // Face and size stay as the run set them and only bold is switched off, so a caller that needs
  // its own font must select it again.
  EXPECT_EQ(page.font(), "gothic size=16 bold=0 italic=0");
  EXPECT_EQ(page.S.Y, 30);
}

}  // namespace
}  // namespace typeset
