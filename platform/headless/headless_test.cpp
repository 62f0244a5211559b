#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/fonts.h"
#include "platform/core/painter.h"

namespace {

using platform::Headless;
using platform::LineStyle;
using platform::Point;

std::uint32_t rgb(int index) { return platform::palette_rgb(index); }

TEST(HeadlessLog, OneLinePerOperation) {
  Headless P;
  P.set_pen_width(5);
  P.clear();
  P.line(10, 20.5f, 30, 40, 3, LineStyle::Solid);
  P.box(1, 2, 3, 4, 7, LineStyle::Dash);
  P.fill(96, 657, 400, 693, 13, 4);
  P.disc(704, 100, 0.5f, 0);
  const Point pts[] = {{1, 2}, {3.25f, 4}};
  P.poly(pts, 0);
  P.polygon(pts, 0, 11);
  P.set_font_name("Times New Roman");
  P.set_italic(true);
  P.set_font_size(8);
  P.text(1.570795f, 2, 10, 7, 5, "x\"\\\r");
  std::vector<std::string> want = {
      "clear",
      "line x1=10 y1=20.5 x2=30 y2=40 c=3 pen=5 style=solid",
      "box x1=1 y1=2 x2=3 y2=4 c=7 pen=5 style=dash",
      "fill x1=96 y1=657 x2=400 y2=693 border=13 fill=4 pen=5",
      "disc x=704 y=100 r=0.5 c=0 pen=5",
      "poly c=0 pen=5 pts=1,2;3.25,4",
      "polygon c=0 fill=11 pen=5 pts=1,2;3.25,4",
      "text x=1.570795 y=2 h=10 v=7 c=5 face=serif size=8 bold=0 italic=1 s=\"x\\\"\\\\\\r\"",
  };
  EXPECT_EQ(P.log(), want);
}

TEST(HeadlessLog, MeasuringDrawsAndLogsNothingButKeepsState) {
  Headless P;
  P.begin_measuring();
  P.set_pen_width(4);
  P.text(0, 1800, 3, 3, 0, "1");
  P.fill(0, 0, 100, 100, 0, 0);
  P.end_measuring();
  EXPECT_TRUE(P.log().empty());
  EXPECT_EQ(P.pixel(50, 50), rgb(15));
  EXPECT_EQ(P.pen_width(), 4);
}

TEST(HeadlessKeys, ScriptThenStop) {
  Headless P("1\r二");
  EXPECT_EQ(P.poll_key(), "1");
  EXPECT_EQ(P.poll_key(), "\r");
  EXPECT_EQ(P.poll_key(), "二");
  EXPECT_THROW(P.poll_key(), platform::Stop);
  EXPECT_EQ(P.log().back(), "key k=\"二\"");
}

TEST(HeadlessKeys, HaltRecordsTheErrorAndStops) {
  Headless P;
  EXPECT_THROW(P.halt(11, 120), platform::Stop);
  EXPECT_TRUE(P.halted());
  EXPECT_EQ(P.error_number(), 11);
  EXPECT_EQ(P.error_line(), 120);
}

TEST(HeadlessPixels, FilledBoxCoversExactlyItsRectangle) {
  Headless P;
  P.set_pen_width(1);
  P.fill(10, 20, 30, 40, 0, 12);
  EXPECT_EQ(P.pixel(9, 30), rgb(15));
  EXPECT_EQ(P.pixel(10, 20), rgb(0));  // border
  EXPECT_EQ(P.pixel(30, 40), rgb(0));
  EXPECT_EQ(P.pixel(20, 30), rgb(12));
  EXPECT_EQ(P.pixel(31, 30), rgb(15));
  EXPECT_EQ(P.pixel(20, 41), rgb(15));
  // A wipe in the page colour leaves nothing of what was inside.
  P.text(12, 22, 1, 1, 0, "何");
  P.fill(10, 20, 30, 40, 15, 15);
  for (int y = 20; y <= 40; ++y)
    for (int x = 10; x <= 30; ++x) ASSERT_EQ(P.pixel(x, y), rgb(15)) << x << "," << y;
}

// The image is painted only when its pixels are asked for: a page read after every call and
// one read only at the end come out the same, pixel for pixel.
TEST(HeadlessPixels, ReadingBetweenCallsPaintsWhatReadingAtTheEndDoes) {
  Headless each, end;
  for (Headless* P : {&each, &end}) {
    P->set_pen_width(3);
    const Point tri[] = {{300, 300}, {400, 300}, {350, 200}};
    auto calls = {std::function<void()>([&] { P->fill(10, 20, 300, 200, 0, 12); }),
                  std::function<void()>([&] { P->text(40, 40, 2, 2, 9, "x=何"); }),
                  std::function<void()>([&] { P->line(0, 100, 500, 110, 3, LineStyle::Dash); }),
                  std::function<void()>([&] { P->polygon(tri, 2, 14); }),
                  std::function<void()>([&] { P->fill(100, 50, 200, 150, 15, 15); }),
                  std::function<void()>([&] { P->disc(350, 260, 6, 5); })};
    for (const auto& call : calls) {
      call();
      if (P == &each) (void)P->pixel(0, 0);
    }
  }
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 520; ++x) ASSERT_EQ(each.pixel(x, y), end.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(each.pixel(150, 100), rgb(15));  // the wipe, painted after the first read
  EXPECT_EQ(each.pixel(350, 260), rgb(5));   // the disc, the last call
}

// A call that covers the whole page starts the image afresh: the calls before it are dropped
// unpainted, and the page shows what painting every call shows. A fill one column short of
// the edge is no such call.
TEST(HeadlessPixels, ACallCoveringThePageDropsTheCallsBeforeIt) {
  struct Case {
    const char* what;
    float right;
    bool covers;
  } cases[] = {{"reaching every edge", platform::kLogicalWidth - 1, true},
               {"one column short", platform::kLogicalWidth - 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Headless P;
    P.set_pen_width(1);
    for (int i = 0; i < 50; ++i) P.text(10, 10 + i, 1, 1, 3, "前");
    P.line(platform::kLogicalWidth - 1, 0, platform::kLogicalWidth - 1, 700, 4, LineStyle::Solid);
    P.fill(0, 0, c.right, platform::kLogicalHeight - 1, 12, 12);
    P.disc(300, 300, 6, 5);
    EXPECT_EQ(P.pixel(platform::kLogicalWidth - 1, 400), c.covers ? rgb(12) : rgb(4));
    EXPECT_EQ(P.pixel(300, 300), rgb(5));
    EXPECT_EQ(P.pixel(20, 40), rgb(12));
  }
}

// Calls past what the page keeps unpainted are painted as they come, in order: a long run of
// calls that never covers the page comes out as painting each call in turn makes it.
TEST(HeadlessPixels, CallsPastWhatIsKeptUnpaintedArePaintedInOrder) {
  Headless P;
  platform::Painter each(platform::kLogicalWidth, platform::kLogicalHeight, 1.0);
  const Point tri[] = {{300, 300}, {400, 300}, {350, 200}};
  using Op = platform::DrawCall::Op;
  const Op ops[] = {Op::Text, Op::Line, Op::Fill, Op::Polygon};
  std::size_t kept = 0;
  for (int i = 0; kept < 3 * Headless::kKeptBytes; ++i) {
    const float x = static_cast<float>(i % 1200), y = static_cast<float>(i % 600);
    platform::DrawCall c{.op = ops[i % 4], .x1 = x, .y1 = y, .x2 = x + 40, .y2 = y + 30, .colour = i % 16,
                         .fill = (i + 3) % 16, .pen = 1 + i % 5, .style = LineStyle::Dash};
    if (c.op == Op::Text) c = {.op = Op::Text, .x1 = x, .y1 = y, .x2 = 1, .y2 = 1, .colour = i % 16, .text = "何"};
    if (c.op == Op::Polygon) c.pts = tri;
    P.draw(c);
    platform::paint_call(each, c);
    kept += sizeof(platform::KeptCall) + c.pts.size() * sizeof(Point) + c.text.size();
  }
  std::string why, each_why;
  EXPECT_EQ(P.png(why), platform::png_bytes(each.surface(), each_why));
  EXPECT_EQ(why, "");
  EXPECT_EQ(each_why, "");
}

// A fill reaching farther than Cairo paints as asked is no cover: whatever Cairo makes of it,
// the page comes out as painting every call in turn makes it.
TEST(HeadlessPixels, AFillBeyondWhatCairoPaintsDropsNothing) {
  for (const float reach : {8388000.0f, 8388607.0f, 8388608.0f, 1e7f, 1e10f, 3e38f}) {
    SCOPED_TRACE(reach);
    Headless each, end;
    for (Headless* P : {&each, &end}) {
      P->set_pen_width(1);
      P->fill(10, 20, 300, 200, 0, 12);
      if (P == &each) (void)P->pixel(0, 0);
      P->fill(-reach, -reach, reach, reach, 15, 15);
    }
    for (int y = 0; y < platform::kLogicalHeight; y += 3)
      for (int x = 0; x < platform::kLogicalWidth; x += 3) ASSERT_EQ(each.pixel(x, y), end.pixel(x, y)) << x << "," << y;
  }
}

TEST(HeadlessPixels, LineAtPenFiveIsFivePixelsWide) {
  Headless P;
  P.set_pen_width(5);
  P.line(100, 50, 200, 50, 0, LineStyle::Solid);
  int dark = 0;
  for (int y = 40; y <= 60; ++y) dark += P.pixel(150, y) == rgb(0);
  EXPECT_EQ(dark, 5);
  EXPECT_EQ(P.pixel(150, 50), rgb(0));
}

TEST(HeadlessPixels, DiscGrowsWithThePen) {
  for (int pen : {1, 3, 5}) {
    Headless P;
    P.set_pen_width(pen);
    P.disc(100, 100, 0.5f, 0);
    int dark = 0;
    for (int x = 90; x <= 110; ++x) dark += P.pixel(x, 100) != rgb(15);
    EXPECT_NEAR(dark, pen, 1) << pen;
  }
}

TEST(HeadlessPixels, TextLandsInItsCell) {
  if (!platform::check_fonts().empty()) GTEST_SKIP() << "fonts not installed";
  Headless P;
  P.set_bold(true);
  P.text(100, 100, 2, 3, 0, "田");  // a 32 x 48 cell
  int inside = 0, outside = 0;
  for (int y = 80; y < 170; ++y)
    for (int x = 80; x < 160; ++x) {
      bool ink = P.pixel(x, y) != rgb(15);
      bool in_cell = x >= 100 && x < 132 && y >= 100 && y < 148;
      (in_cell ? inside : outside) += ink;
    }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

// Text that cannot be shown is skipped; the page must go on taking what is drawn after it.
TEST(HeadlessPixels, TextThatCannotBeShownLeavesThePageDrawable) {
  if (!platform::check_fonts().empty()) GTEST_SKIP() << "fonts not installed";
  struct Case {
    const char* name;
    float h, v;
    std::string s;
  } cases[] = {
      {"a surrogate", 1, 1, "a\xED\xA0\x80" "b"},
      {"an overlong form", 1, 1, "\xE0\x80\x80"},
      {"past U+10FFFF", 1, 1, "\xF4\x90\x80\x80"},
      {"the noncharacter U+FFFE", 1, 1, "\xEF\xBF\xBE"},
      {"the noncharacter U+FDD0", 1, 1, "\xEF\xB7\x90"},
      {"the noncharacter U+10FFFF", 1, 1, "\xF4\x8F\xBF\xBF"},
      {"no width", 0, 1, "x"},
      {"no height", 1, 0, "x"},
  };
  for (const Case& c : cases) {
    Headless P;
    P.text(10, 10, c.h, c.v, 0, c.s);
    P.fill(100, 100, 200, 200, 3, 3);
    EXPECT_EQ(P.pixel(150, 150), rgb(3)) << c.name;
  }
}

TEST(Fonts, BothFacesResolveWithTheirGlyphs) {
  EXPECT_EQ(platform::check_fonts(), "");
}

TEST(FormatNumber, ShortestTextThatReadsBack) {
  EXPECT_EQ(platform::format_number(71), "71");
  EXPECT_EQ(platform::format_number(30.5f), "30.5");
  EXPECT_EQ(platform::format_number(1.570795f), "1.570795");
  EXPECT_EQ(platform::format_number(-0.0f), "0");
}

}  // namespace
