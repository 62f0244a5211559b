/*
 * Checks whole markup texts through the line drawer and the two measuring functions. Drawing is
 * checked against exact log lines, or against a second Page that draws an equivalent text and must
 * end up the same. Measuring is checked by drawing the same text from the same mode state on
 * another Page: the width must equal the advance, nothing may be logged, and the state afterwards
 * must match what each function promises to keep or change.
 */
#include "typeset/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using platform::testing::parse_entry;
using testing::Page;

TEST(MarkupText, TallRootOverAFraction) {
  Page page;
  State& S = page.S;
  S.X = 100;
  S.Y = 300;
  draw_markup_text(S, 0, "x=@#ﾀ2/9ﾀﾝ");
  const auto& log = page.log();
  ASSERT_EQ(log.size(), 8u);
  // "x=@" advances 27 + 32 + 27 = 86, so the tall sign is drawn from 186 and its first offset (4,
  // 36) lands on 190,336. X then moves 32 to 218, where the fraction's bar and overline start; the
  // sign's top stroke runs on to 224, at the same height of 286 as the overline.
  EXPECT_EQ(log[3], "poly c=0 pen=3 pts=190,336;194,324;202,360;216,286;224,286");
  EXPECT_EQ(log[4], "line x1=218 y1=325 x2=250 y2=325 c=0 pen=4 style=solid");
  EXPECT_EQ(log[5], "line x1=218 y1=286 x2=250 y2=286 c=0 pen=3 style=solid");
  EXPECT_EQ(log[6], "text x=218 y=328 h=4 v=2 c=0 face=gothic size=16 bold=1 italic=0 s=\"9\"");
  EXPECT_EQ(log[7], "text x=218 y=290 h=4 v=2 c=0 face=gothic size=16 bold=1 italic=0 s=\"2\"");
  EXPECT_EQ(S.X, 250);
  EXPECT_EQ(S.Y, 300);
  EXPECT_EQ(S.HROOT, kNoRoot);
}

TEST(MarkupText, EveryMarkIsInTheGivenColour) {
  // Between them the texts put down every kind of ink: glyphs, italic letters, exponents, the
  // sign strokes on the line and in a fraction, the three radicals, a root's overline on the
  // line and in a fraction, a fraction's bar and a tall root's overline.
  for (const char* t : {"x=@#ﾀ2/9ﾀﾝ", "!2ﾝ+1-3.5", "ﾀ-5@!13ﾝ/x+6ﾀ", "(x+1)\\2=x^2*何"}) {
    SCOPED_TRACE(t);
    Page page;
    page.S.X = 100;
    page.S.Y = 300;
    page.S.KAKKO = kTallBrackets;
    draw_markup_text(page.S, 6, t);
    // Without this the loop below would pass on an empty log.
    ASSERT_FALSE(page.log().empty());
    for (const std::string& line : page.log()) EXPECT_EQ(parse_entry(line).num("c"), 6) << line;
  }
}

TEST(MarkupText, UnpairedFractionMarkIsDropped) {
  // Each text is paired with what should be left once the unpaired mark is gone. In the last one
  // the first two marks pair up as a fraction, and the third finds no partner.
  const char* pairs[][2] = {{"1ﾀ2", "12"}, {"ﾀ", ""}, {"ﾀ1/2ﾀ3ﾀ4", "ﾀ1/2ﾀ34"}};
  for (auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    Page with, without;
    draw_markup_text(with.S, 0, p[0]);
    draw_markup_text(without.S, 0, p[1]);
    EXPECT_EQ(with.log(), without.log());
    EXPECT_EQ(with.S.X, without.S.X);
  }
}

TEST(MarkupText, NothingToDrawChangesNothing) {
  for (const char* t : {"", "^", "^^"}) {
    SCOPED_TRACE(t);
    Page page;
    page.P.set_font_name("Times New Roman");
    page.P.set_font_size(11);
    page.P.set_pen_width(6);
    page.S.X = 40;
    draw_markup_text(page.S, 0, t);
    EXPECT_TRUE(page.log().empty());
    EXPECT_EQ(page.S.X, 40);
    // The line drawer handles "^" itself and does not call draw_markup_run for it, so the run's
    // font is never selected and the caller's stays.
    EXPECT_EQ(page.font(), "serif size=11 bold=0 italic=0");
    EXPECT_EQ(page.P.pen_width(), 6);
    EXPECT_EQ(page.S.JYOU, *t ? kExponentNext : kNoExponent);
  }
}

TEST(MarkupText, ARootOpenedInOneCallIsOverlinedByTheNext) {
  Page page;
  State& S = page.S;
  S.BUN = kFractionPart;
  S.X = 300;
  S.Y = 190;
  draw_markup_text(S, 0, "-9@!");
  EXPECT_EQ(S.HROOT, kSmallRoot);
  EXPECT_EQ(S.TXM, S.X);
  const float start = S.X;
  // The first call's strokes are cleared so that the lines below come from the second call alone.
  page.P.clear_log();

  draw_markup_text(S, 0, "9^2-4*1*6ﾝ");
  const auto lines = page.only("line");
  ASSERT_FALSE(lines.empty());
  for (const auto& l : lines) {
    const platform::testing::LogEntry e = platform::testing::parse_entry(l);
    // Lines at other pen widths are not overlines. An overline has to start at the first call's
    // TXM and lie at 190 - 6 = 184.
    if (e.matches("line pen=3 style=solid")) {
      EXPECT_EQ(e.num("x1"), start) << l;
      EXPECT_EQ(e.num("y1"), 184) << l;
    }
  }
  EXPECT_EQ(platform::testing::parse_entry(lines.back()).num("x2"), S.X);
  EXPECT_EQ(S.HROOT, kNoRoot);
}

TEST(MarkupText, KakkoMakesOnePairTall) {
  Page page;
  State& S = page.S;
  S.KAKKO = kTallBrackets;
  draw_markup_text(S, 0, "x^2+ﾀ5/3ﾀx+(ﾀ5/6ﾀ)\\2=-ﾀ1/3ﾀ+(ﾀ5/6ﾀ)\\2");
  // Each glyph's place and magnification: x, y, h, v.
  std::vector<std::vector<float>> brackets, exponents;
  for (const auto& t : page.entries("text")) {
    const std::vector<float> at{t.num("x"), t.num("y"), t.num("h"), t.num("v")};
    if (t.text == "(" || t.text == ")") brackets.push_back(at);
    // Size 8 alone would also pick up the italic "x", which is serif. The "^2" near the start does
    // not match either, so just the two exponents after "\" are collected.
    if (t.num("size") == 8 && t.word("face") == "gothic") exponents.push_back(at);
  }
  // x 27, "^2" 24, "+" 27, 5/3 32, x 27, "+" 27: the tall "(" at 164.
  EXPECT_EQ(brackets, (std::vector<std::vector<float>>{
                          {160, -6, 3, 4},
                          {229, -6, 3, 4},
                          {392, 0, 3, 3},
                          {451, 0, 3, 3},
                      }));
  EXPECT_EQ(exponents, (std::vector<std::vector<float>>{{250, -10, 6, 3}, {478, -10, 6, 3}}));
  EXPECT_EQ(S.KAKKO, kPlainBrackets);
}

// Texts of the lessons and of the notation's corners, with the mode state they start from.
struct Sample {
  const char* text;
  float kakko = 0, bun = 0, hroot = 0;
};
// The entry that starts with BUN 1 and HROOT 11 is the tail of a text whose small root was opened
// earlier, so measuring has to work from an open root too. "x^" ends with an exponent still
// pending, which must carry over in the same way.
const Sample kSamples[] = {
    {"x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ"},
    {"x=@#ﾀ2/9ﾀﾝ"},
    {"(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ", 1},
    {"x^2+ﾀ5/3ﾀx+(ﾀ5/6ﾀ)\\2=-ﾀ1/3ﾀ+(ﾀ5/6ﾀ)\\2", 1},
    {"ﾀ5/3ﾀの半分は、ﾀ1/2ﾀ*ﾀ5/3ﾀ=ﾀ5/6ﾀだから、"},
    {"!2ﾝ=1.414 とすると、"},
    {"12600/60="},
    {"=ﾀb^2-4ac/4a^2ﾀ"},
    {"9^2-4*1*6ﾝ", 0, 1, 11},
    {"ﾁｭｰﾘｯﾌﾟ畑　210m^2"},
    {"x^"},
    {"ﾀ12ﾀ"},
    {""},
};

TEST(MeasureTextWidth, EqualsTheAdvanceOfDrawingFromTheSameState) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.text);
    Page measured, drawn;
    for (State* S : {&measured.S, &drawn.S}) {
      S->KAKKO = s.kakko;
      S->BUN = s.bun;
      S->HROOT = s.hroot;
    }
    measured.P.set_pen_width(5);
    measured.S.X = 77;
    measured.S.Y = 88;
    const float width = measure_text_width(measured.S, s.text);
    EXPECT_TRUE(measured.log().empty());  // nothing painted or logged

    drawn.P.set_pen_width(5);
    // The start differs from the measured page's 77, 88 on purpose: the width may not depend on
    // where the text stands. 350.5 is exact in a float, so taking it away again below brings no
    // rounding of its own.
    drawn.S.X = 350.5f;
    drawn.S.Y = 400;
    draw_markup_text(drawn.S, 0, s.text);

    EXPECT_EQ(width, drawn.S.X - 350.5f);
    EXPECT_EQ(measured.S.X, 77);
    EXPECT_EQ(measured.S.Y, 88);
    // The mode state changes as in drawing, KAKKO included.
    EXPECT_EQ(measured.S.KAKKO, drawn.S.KAKKO);
    EXPECT_EQ(measured.S.JYOU, drawn.S.JYOU);
    EXPECT_EQ(measured.S.JYOUK, drawn.S.JYOUK);
    EXPECT_EQ(measured.S.HROOT, drawn.S.HROOT);
    EXPECT_EQ(measured.S.BUN, drawn.S.BUN);
    // The font is not put back by measuring; it ends as a drawing of the text leaves it.
    EXPECT_EQ(measured.font(), drawn.font());
    EXPECT_EQ(measured.P.pen_width(), 5);
    EXPECT_EQ(drawn.P.pen_width(), 5);
  }
}

TEST(MeasureBeforeDrawing, TheTextIsThenDrawnAsIfNeverMeasured) {
  for (const float kakko : {kPlainBrackets, kTallBrackets}) {
    SCOPED_TRACE(kakko);
    Page measured, drawn;
    measured.S.KAKKO = drawn.S.KAKKO = kakko;
    const float width = measure_before_drawing(measured.S, "(x+1)\\2");
    // Measuring a tall ")" uses the tall style up, so without KAKKO being put back the drawing
    // below would get plain brackets and its log would differ. The rest of the mode state needs no
    // such care in this text: it opens no root, and its "\" is used up by the "2".
    EXPECT_EQ(measured.S.KAKKO, kakko);
    EXPECT_TRUE(measured.log().empty());
    draw_markup_text(measured.S, 0, "(x+1)\\2");
    draw_markup_text(drawn.S, 0, "(x+1)\\2");
    EXPECT_EQ(measured.log(), drawn.log());
    EXPECT_EQ(width, drawn.S.X);
    EXPECT_EQ(measured.S.KAKKO, kPlainBrackets);  // the drawing takes a tall style away
  }
}

TEST(MarkupText, NoInputCrashesOrHangs) {
  std::string many;
  for (int i = 0; i < 527; ++i) many += "ﾀ1/!2ﾝﾀ#ﾀa/bﾀﾝ^x\\(@";  // 19 characters, 10,013 in all
  // The literal with the zero byte is split in two because "\02" would be read as one octal
  // escape, and its length of 3 is given because a string built from the pointer alone would stop
  // at the zero.
  const std::string cases[] = {
      "ﾀ", "ﾀﾀ", "ﾀ/ﾀ", "ﾀ///ﾀ", "^", "\\", "ﾝ", "#", "#ﾝ", "##", "!", "ﾀ!ﾀ", "ﾀ#1/2ﾀ",
      "\xff\xfe", "ﾀ\xc3ﾀ", "ab\x80", "\xe3\x81", std::string("1\0" "2", 3), many,
  };
  for (const std::string& t : cases) {
    SCOPED_TRACE(t.size() > 40 ? "10,000 characters" : t);
    Page drawn, measured;
    EXPECT_NO_THROW(draw_markup_text(drawn.S, 0, t));
    // A starting value no width can have: if measuring throws, the comparison below fails as well.
    float width = -1;
    EXPECT_NO_THROW(width = measure_text_width(measured.S, t));
    EXPECT_EQ(width, drawn.S.X);
    // No pen was set on this Page, so 3 is its own starting width, given back even after malformed
    // text.
    EXPECT_EQ(drawn.P.pen_width(), 3);
  }
}

}  // namespace
}  // namespace typeset
