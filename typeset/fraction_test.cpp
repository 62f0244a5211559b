#include "typeset/fraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/markup.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using testing::Page;

struct Layout {
  const char* text;  // drawn from (100, 200): the text before "ﾀ" by draw_markup_text, then the fraction
  float xt, naga;
  float num_x, num_y, den_x, den_y;
  float end_x;
};

// The layout every fraction returns for the pages that place its parts themselves.
const Layout kLayouts[] = {
    {"ﾀ1/2ﾀ", 100, 32, 100, 190, 100, 228, 132},
    // "-" 32, "5" 32, "±" 38, small sign 26, "1" 32, "3" 32; a root lowers the denominator.
    {"ﾀ-5@!13ﾝ/6ﾀ", 100, 192, 100, 190, 180, 236, 292},
    {"ﾀ12/5ﾀ", 100, 64, 100, 190, 116, 228, 164},
    // An odd difference keeps its half pixel.
    {"ﾀ1/ 2ﾀ", 100, 59, 113.5f, 190, 100, 228, 159},
    // A raised denominator hangs lower; "!" written in it counts only as a root of the text.
    {"ﾀ1/2^2ﾀ", 100, 56, 112, 190, 100, 236, 156},
    {"ﾀ1/!2ﾝﾀ", 100, 58, 113, 190, 100, 236, 158},
    {"ﾀ1/√2ﾝﾀ", 100, 58, 113, 190, 100, 244, 158},
    {"ﾀ!2ﾝ/2^2ﾀ", 100, 58, 100, 190, 101, 244, 158},
    // The formula pages' line: numerator 580, denominator "2×1" 102.
    {"x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ", 159, 580, 159, 190, 398, 236, 739},
    // No "/": all numerator, nothing below the bar.
    {"ﾀ12ﾀ", 100, 64, 100, 190, 132, 228, 164},
};

TEST(Fraction, Layout) {
  for (const Layout& f : kLayouts) {
    SCOPED_TRACE(f.text);
    const std::string text = f.text;
    const std::size_t open = text.find("ﾀ"), close = text.rfind("ﾀ");
    const std::string open_mark = "ﾀ";
    Page page, whole;
    State& S = page.S;
    S.X = 100;
    S.Y = 200;
    draw_markup_text(S, 0, text.substr(0, open));
    const FractionLayout got = draw_fraction(S, 0, text.substr(open + open_mark.size(), close - open - open_mark.size()));
    EXPECT_EQ(got.left, f.xt);
    EXPECT_EQ(got.top, 200);
    EXPECT_EQ(got.bar_length, f.naga);
    EXPECT_EQ(got.bar_y, 225);
    EXPECT_EQ(got.numerator.x, f.num_x);
    EXPECT_EQ(got.numerator.y, f.num_y);
    EXPECT_EQ(got.denominator.x, f.den_x);
    EXPECT_EQ(got.denominator.y, f.den_y);
    EXPECT_EQ(S.X, f.end_x);
    // The markup drawer draws the same fraction from the same place.
    whole.S.X = 100;
    whole.S.Y = 200;
    draw_markup_text(whole.S, 0, text);
    EXPECT_EQ(whole.log(), page.log());
    EXPECT_EQ(whole.S.X, f.end_x);
    EXPECT_EQ(S.Y, 200);
    EXPECT_EQ(S.BUN, kOnLine);
  }
}

TEST(Fraction, BarThenDenominatorThenNumerator) {
  Page page;
  State& S = page.S;
  page.P.set_pen_width(2);
  S.X = 100;
  S.Y = 200;
  draw_markup_text(S, 7, "ﾀ1/2ﾀ");
  EXPECT_EQ(page.log(), (std::vector<std::string>{
                            "line x1=100 y1=225 x2=132 y2=225 c=7 pen=4 style=solid",
                            "text x=100 y=228 h=4 v=2 c=7 face=gothic size=16 bold=1 italic=0 s=\"2\"",
                            "text x=100 y=190 h=4 v=2 c=7 face=gothic size=16 bold=1 italic=0 s=\"1\"",
                        }));
  EXPECT_EQ(page.P.pen_width(), 2);
}

TEST(Fraction, PartsLandWhereTheyWereMeasured) {
  Page page;
  State& S = page.S;
  S.X = 0;
  S.Y = 300;
  draw_markup_text(S, 0, "ﾀ-5@!13ﾝ/6ﾀ");
  const auto lines = page.only("line");
  // The numerator's overline ends exactly at the bar's right end.
  EXPECT_EQ(lines.back(), "line x1=128 y1=284 x2=192 y2=284 c=0 pen=3 style=solid");
  EXPECT_EQ(page.only("text").front(),
            "text x=80 y=336 h=4 v=2 c=0 face=gothic size=16 bold=1 italic=0 s=\"6\"");
  EXPECT_EQ(S.HROOT, kNoRoot);
}

TEST(Fraction, PageStyleIsOverAfterTheFraction) {
  Page page;
  page.S.BUN = kFractionPart;  // a page drawing parts itself
  draw_markup_text(page.S, 0, "ﾀ1/2ﾀ");
  EXPECT_EQ(page.S.BUN, kOnLine);
}

}  // namespace
}  // namespace typeset
