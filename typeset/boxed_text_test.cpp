#include "typeset/boxed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/painter.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using platform::testing::parse_entry;
using testing::Page;

constexpr float kInk = 5;  // the text colour

// Places the pen at the box's top-left and gives the box w x h, border 3, fill 13.
BoxStyle set_box(State& S, float x, float y, float w, float h) {
  S.X = x;
  S.Y = y;
  return {.width = w, .height = h, .border = 3, .fill = 13};
}

std::string fill(float x1, float y1, float x2, float y2) {
  return "fill x1=" + platform::format_number(x1) + " y1=" + platform::format_number(y1) +
         " x2=" + platform::format_number(x2) + " y2=" + platform::format_number(y2) + " border=3 fill=13 pen=3";
}

// The y of the first glyph drawn.
float text_y(const Page& page) { return page.entries("text").at(0).num("y"); }

TEST(BoxedText, VerticalCentringByHeight) {
  struct Case {
    float tate, text_top;
  };
  const Case cases[] = {{44, 0}, {46, 1}, {48, 2}, {50, 3}, {80, 18}, {90, 23}, {120, 38}, {160, 58}, {30, -7},
                       {33, -6}};  // floor, not truncation: (33 - 44) / 2 = -5.5
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tate);
    Page page;
    const BoxStyle box = set_box(page.S, 200, 300, 88, c.tate);
    draw_boxed_text(page.S, box, kInk, "7");
    EXPECT_EQ(page.log().at(0), fill(200, 300, 288, 300 + c.tate));
    EXPECT_EQ(text_y(page), 300 + c.text_top);
    EXPECT_EQ(page.S.X, 288);
    EXPECT_EQ(page.S.Y, 300);
  }
}

TEST(BoxedText, BoxAroundTheLine) {
  struct Case {
    float tate, top, bottom;
  };
  const Case cases[] = {{36, 4, 40},  {44, 0, 44},   {48, -2, 46}, {50, -3, 47},
                        {60, -8, 52}, {70, -13, 57}, {90, -23, 67},
                        {41, 2, 43}};  // (41 - 44) / 2 = -1.5 rounds down to -2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tate);
    Page page;
    const BoxStyle box = set_box(page.S, 200, 300, 176, c.tate);
    draw_boxed_text_on_line(page.S, box, kInk, "ﾀ1/2ﾀ");
    EXPECT_EQ(page.log().at(0), fill(200, 300 + c.top, 376, 300 + c.bottom));
    // Text on the line itself, centred: the bar from (176 - 32) / 2 at the line's y + 25.
    EXPECT_TRUE(page.entries("line").at(0).matches("line x1=272 y1=325 x2=304 y2=325"));
    EXPECT_EQ(page.S.X, 376);
    EXPECT_EQ(page.S.Y, 300);
  }
}

TEST(BoxedText, HorizontalCentringKeepsHalfPixels) {
  struct Case {
    const char* text;
    float haba, offset;
  };
  const Case cases[] = {
      {"何", 176, 71},
      {"7", 88, 30.5f},
      {"1234567", 60, 0},  // wider than the box: from its left edge
      {"x^2", 88, 18.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int routine = 0; routine < 2; ++routine) {
      Page page;
      const BoxStyle box = set_box(page.S, 100, 50, c.haba, 44);
      routine == 0 ? draw_boxed_text(page.S, box, kInk, c.text) : draw_boxed_text_on_line(page.S, box, kInk, c.text);
      const float dx = std::string(c.text) == "x^2" ? 4 : 0;  // the italic x sits 4 right
      EXPECT_EQ(page.entries("text").at(0).num("x"), 100 + c.offset + dx);
      EXPECT_EQ(page.S.X, 100 + c.haba);
    }
  }
}

TEST(BoxedText, EmptyTextIsABareBox) {
  Page page;
  const BoxStyle box = set_box(page.S, 10, 20, 120, 50);
  draw_boxed_text(page.S, box, kInk, "");
  EXPECT_EQ(page.log(), std::vector<std::string>{fill(10, 20, 130, 70)});
  EXPECT_EQ(page.S.X, 130);
}

TEST(BoxedText, ARowOfBoxesFromOneStyle) {
  Page page;
  State& S = page.S;
  const BoxStyle box = set_box(S, 100, 100, 88, 44);
  draw_boxed_text(S, box, kInk, "7");
  // The next box of the row starts where this one ended, from the same style.
  draw_boxed_text(S, box, kInk, "8");
  EXPECT_EQ(page.log().at(0), fill(100, 100, 188, 144));
  EXPECT_TRUE(parse_entry(page.log().at(1)).matches("text x=130.5 y=100 c=5")) << page.log().at(1);
  EXPECT_EQ(page.log().at(2), fill(188, 100, 276, 144));
  EXPECT_TRUE(parse_entry(page.log().at(3)).matches("text x=218.5 y=100 c=5")) << page.log().at(3);
  EXPECT_EQ(S.X, 276);
  EXPECT_EQ(S.Y, 100);
}

TEST(BoxedText, TallBracketsAreMeasuredAndDrawn) {
  for (int routine = 0; routine < 2; ++routine) {
    Page page;
    const BoxStyle box = set_box(page.S, 0, 100, 400, 70);
    page.S.KAKKO = kTallBrackets;
    routine == 0 ? draw_boxed_text(page.S, box, kInk, "(x+1)\\2") : draw_boxed_text_on_line(page.S, box, kInk, "(x+1)\\2");
    const auto texts = page.only("text");
    ASSERT_EQ(texts.size(), 5u);
    // Width 27 * 5 + 24 = 159: the text starts at 120.5, the tall "(" 4 left of it.
    EXPECT_TRUE(parse_entry(texts[0]).matches("text x=116.5 h=3 v=4")) << texts[0];
    EXPECT_TRUE(parse_entry(texts[3]).matches("text h=3 v=4")) << texts[3];
    EXPECT_EQ(page.S.KAKKO, kPlainBrackets);
  }
}

TEST(BoxedText, TwoLines) {
  Page page;
  State& S = page.S;
  const BoxStyle box = set_box(S, 100, 200, 216, 90);
  S.KAKKO = kTallBrackets;
  draw_boxed_two_lines(S, box, 0, "(1)", "(2)");
  EXPECT_EQ(page.log().at(0), fill(100, 200, 316, 290));
  const auto texts = page.only("text");
  ASSERT_EQ(texts.size(), 6u);
  // Each line centred on its own width (81): both start at 167.5, 44 apart; the lower one is
  // drawn with the caller's tall-bracket flag again.
  EXPECT_TRUE(parse_entry(texts[0]).matches("text x=163.5 y=194 h=3 v=4")) << texts[0];
  EXPECT_TRUE(parse_entry(texts[3]).matches("text x=163.5 y=238 h=3 v=4")) << texts[3];
  EXPECT_EQ(S.X, 316);
  EXPECT_EQ(S.Y, 200);
}

TEST(BoxedText, TwoLinesByHeight) {
  struct Case {
    float tate, upper;  // the upper line's top below the box top; the lower one is 44 further
  };
  const Case cases[] = {{90, 0}, {120, 8}, {82, -2}, {70, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tate);
    Page page;
    const BoxStyle box = set_box(page.S, 10, 100, 108, c.tate);
    draw_boxed_two_lines(page.S, box, kInk, "7", "8");
    EXPECT_EQ(page.log().at(0), "fill x1=10 y1=100 x2=118 y2=" + platform::format_number(100 + c.tate) +
                                    " border=3 fill=13 pen=3");
    const auto texts = page.entries("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].num("y"), 100 + c.upper);
    EXPECT_EQ(texts[1].num("y"), 144 + c.upper);
  }
}

TEST(BoxedText, LowerLineMeasuredFromTheFlagTheUpperLineLeft) {
  Page page;
  State& S = page.S;
  const BoxStyle box = set_box(S, 0, 0, 200, 90);
  S.KAKKO = kTallBrackets;
  // "(1)" ends the flag: "(2)" is measured with ordinary brackets (81)...
  draw_boxed_two_lines(S, box, kInk, "(1)", "(2)");
  // ...and drawn tall, starting at (200 - 81) / 2.
  EXPECT_TRUE(page.entries("text").at(3).matches("text x=55.5 y=38"));
  EXPECT_EQ(S.KAKKO, kPlainBrackets);
}

TEST(BoxedText, RedrawnBoxShowsOnlyTheNewText) {
  Page page;
  State& S = page.S;
  const BoxStyle box = set_box(S, 100, 100, 88, 70);
  draw_boxed_text_on_line(S, box, kInk, "8");
  const std::uint32_t fill_colour = platform::palette_rgb(13);
  int inked = 0;  // the text lies on the fill
  for (int y = 90; y < 155; ++y)
    for (int x = 105; x < 183; ++x) inked += page.P.pixel(x, y) != fill_colour;
  EXPECT_GT(inked, 20);

  S.X = 100;
  draw_boxed_text_on_line(S, box, kInk, "");
  for (int y = 90; y < 155; ++y)
    for (int x = 105; x < 183; ++x) ASSERT_EQ(page.P.pixel(x, y), fill_colour) << x << "," << y;
}

}  // namespace
}  // namespace typeset
