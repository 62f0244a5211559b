#include "platform/web/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/fonts.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace {

using platform::DrawCall;
using platform::Frame;

float as_float(std::uint32_t w) {
  float f;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

std::vector<std::uint32_t> frame_of(const DrawCall& c) {
  Frame f;
  f.add(c);
  return f.words();
}

std::uint32_t shape(std::uint32_t head) { return head & 0xFF; }
std::uint32_t length(std::uint32_t head) { return head >> Frame::kLengthShift; }
constexpr auto kRect = static_cast<std::uint32_t>(Frame::Shape::Rect);
constexpr auto kBox = static_cast<std::uint32_t>(Frame::Shape::Box);

// The glyphs' places are the painter's: a double-byte cell is size * h wide, a one-byte one half
// of it, and blanks and bytes that are no character take their cell but show nothing.
TEST(Frame, ATextGivesEachShownCharacterAtItsCellOnTheFacesBaseline) {
  const DrawCall text{.op = DrawCall::Op::Text, .x1 = 100, .y1 = 50, .x2 = 2, .y2 = 3, .colour = 5,
                      .face = platform::Face::Serif, .size = 16, .italic = true, .text = "a 解\xff" "x"};
  const std::vector<std::uint32_t> w = frame_of(text);
  ASSERT_EQ(w.size(), 10u + 3 * 2);
  EXPECT_EQ(shape(w[0]), static_cast<std::uint32_t>(Frame::Shape::Text));
  EXPECT_EQ(length(w[0]), w.size());
  EXPECT_EQ(w[1], platform::palette_rgb(5));
  EXPECT_EQ(w[2], 1u);   // serif
  EXPECT_EQ(w[3], 0u);   // not bold
  EXPECT_EQ(w[4], 1u);   // italic
  EXPECT_EQ(as_float(w[5]), 0.0f);  // no synthetic bold
  EXPECT_FLOAT_EQ(as_float(w[6]), 16 * 2 * platform::em_width_share(platform::Face::Serif));
  EXPECT_FLOAT_EQ(as_float(w[7]), 16 * 3);
  EXPECT_FLOAT_EQ(as_float(w[8]), 50 + platform::baseline_share(platform::Face::Serif) * 16 * 3);
  EXPECT_EQ(w[9], 3u);
  const struct {
    float left;
    char32_t cp;
  } shown[] = {{100, U'a'}, {100 + 16 + 16, U'解'}, {100 + 16 + 16 + 32 + 16, U'x'}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(as_float(w[10 + 2 * i]), shown[i].left) << i;
    EXPECT_EQ(w[11 + 2 * i], static_cast<std::uint32_t>(shown[i].cp)) << i;
  }
}

// The font a text is drawn with comes worked out: the Gothic face's bold is its regular font
// grown by a 24th of the em's height, and it has no italic; the serif face has both.
TEST(Frame, ATextSaysItsFontAndTheSyntheticBoldsGrowth) {
  const struct {
    platform::Face face;
    bool bold, italic;
    std::uint32_t bold_font, italic_font;
    float growth;
  } cases[] = {
      {platform::Face::Gothic, true, true, 0, 0, 16 * 3 / 24.0f},
      {platform::Face::Gothic, false, true, 0, 0, 0},
      {platform::Face::Serif, true, true, 1, 1, 0},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint32_t> w = frame_of({.op = DrawCall::Op::Text, .x1 = 10, .y1 = 10, .x2 = 2, .y2 = -3,
                                                   .face = c.face, .size = 16, .bold = c.bold, .italic = c.italic,
                                                   .text = "A"});
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(w[3], c.bold_font) << static_cast<int>(c.face) << c.bold << c.italic;
    EXPECT_EQ(w[4], c.italic_font) << static_cast<int>(c.face) << c.bold << c.italic;
    EXPECT_FLOAT_EQ(as_float(w[5]), c.growth) << static_cast<int>(c.face) << c.bold << c.italic;
  }
}

// A fill comes as the rectangles it is painted with (call_shapes.h): its box, then a border of
// another palette index (whatever its colour) stroked through the box's outermost pixels, or,
// for a border of the fill's index, the box widened by half the pen in whole pixels.
TEST(Frame, AFillComesAsItsRectanglesAndItsBorder) {
  {
    const std::vector<std::uint32_t> w =
        frame_of({.op = DrawCall::Op::Fill, .x1 = 20, .y1 = 10, .x2 = 10, .y2 = 30, .colour = 4, .fill = 4, .pen = 3});
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(shape(w[0]), kRect);
    EXPECT_EQ(w[1], platform::palette_rgb(4));
    EXPECT_EQ(as_float(w[2]), 10.0f);
    EXPECT_EQ(as_float(w[3]), 10.0f);
    EXPECT_EQ(as_float(w[4]), 11.0f);
    EXPECT_EQ(as_float(w[5]), 21.0f);
    EXPECT_EQ(shape(w[6]), kRect);
    EXPECT_EQ(as_float(w[8]), 8.0f);  // widened by ceil(3 / 2)
    EXPECT_EQ(as_float(w[10]), 15.0f);
  }
  {
    // 19 wraps to 3's colour: another index all the same, so its border is stroked.
    const std::vector<std::uint32_t> w =
        frame_of({.op = DrawCall::Op::Fill, .x1 = 10, .y1 = 10, .x2 = 20, .y2 = 30, .colour = 19, .fill = 3, .pen = 2});
    ASSERT_EQ(w.size(), 14u);
    EXPECT_EQ(shape(w[6]), kBox);
    EXPECT_EQ(w[7], platform::palette_rgb(3));
    EXPECT_EQ(as_float(w[8]), 2.0f);
    EXPECT_EQ(w[9], 0u);  // solid
    EXPECT_EQ(as_float(w[10]), 10.5f);
    EXPECT_EQ(as_float(w[12]), 10.0f);
    EXPECT_EQ(as_float(w[13]), 20.0f);
  }
}

// Strokes run through pixel centres, a line of no length is a square of the pen, a disc's
// radius is grown by half the pen less one, and a dashed box says so.
TEST(Frame, ShapesComeThroughPixelCentresAsPainted) {
  const std::vector<std::uint32_t> dot = frame_of({.op = DrawCall::Op::Line, .x1 = 5, .y1 = 6, .x2 = 5, .y2 = 6, .pen = 3});
  ASSERT_EQ(dot.size(), 6u);
  EXPECT_EQ(shape(dot[0]), kRect);
  EXPECT_EQ(as_float(dot[2]), 4.0f);
  EXPECT_EQ(as_float(dot[4]), 3.0f);
  const std::vector<std::uint32_t> box = frame_of({.op = DrawCall::Op::Box, .x1 = 30, .y1 = 6, .x2 = 5, .y2 = 16, .pen = 2,
                                                   .style = platform::LineStyle::Dash});
  ASSERT_EQ(box.size(), 8u);
  EXPECT_EQ(shape(box[0]), kBox);
  EXPECT_EQ(box[3], 1u);
  EXPECT_EQ(as_float(box[4]), 5.5f);
  EXPECT_EQ(as_float(box[5]), 6.5f);
  EXPECT_EQ(as_float(box[6]), 25.0f);
  const std::vector<std::uint32_t> disc = frame_of({.op = DrawCall::Op::Disc, .x1 = 3, .y1 = 4, .x2 = -2, .pen = 5});
  ASSERT_EQ(disc.size(), 5u);
  EXPECT_EQ(as_float(disc[2]), 3.5f);
  EXPECT_EQ(as_float(disc[4]), 4.0f);
}

TEST(Frame, MarksWhatCoversThePageAndLeavesOutWhatNoBackEndPaints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    DrawCall call;
    std::size_t words;  // 0: left out
    bool covers;
  } cases[] = {
      {"clear", {.op = DrawCall::Op::Clear}, 2, true},
      {"a wipe past every edge", {.op = DrawCall::Op::Fill, .x1 = -2, .y1 = -2, .x2 = 1400, .y2 = 800, .colour = 15, .fill = 15}, 6, true},
      {"a fill inside the page", {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 100, .colour = 15, .fill = 15}, 6, false},
      {"a line with a NaN", {.op = DrawCall::Op::Line, .x1 = nan, .y1 = 0, .x2 = 1, .y2 = 1}, 0, false},
      {"a disc", {.op = DrawCall::Op::Disc, .x1 = 3, .y1 = 4, .x2 = 0.5f, .colour = 19}, 5, false},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint32_t> w = frame_of(c.call);
    ASSERT_EQ(w.size(), c.words) << c.what;
    if (w.empty()) continue;
    EXPECT_EQ((w[0] & Frame::kCoversPage) != 0, c.covers) << c.what;
    EXPECT_EQ(length(w[0]), c.words) << c.what;
  }
  EXPECT_EQ(frame_of(cases[0].call)[1], platform::palette_rgb(platform::kPageColour));
  EXPECT_EQ(frame_of(cases[4].call)[1], platform::palette_rgb(3)) << "a colour index wraps as the palette wraps it";
}

TEST(Frame, APolygonCarriesItsPointsAndAFrameEmptiesForTheNext) {
  const platform::Point pts[] = {{1, 2}, {3.5f, 4}, {5, 6.25f}};
  Frame f;
  f.add({.op = DrawCall::Op::Polygon, .colour = 1, .fill = 14, .pen = 2, .pts = pts});
  const std::vector<std::uint32_t>& w = f.words();
  ASSERT_EQ(w.size(), 6u + 6);
  EXPECT_EQ(w[2], platform::palette_rgb(14));
  EXPECT_EQ(as_float(w[3]), 2.0f);
  EXPECT_EQ(w[4], 1u);  // closed
  EXPECT_EQ(w[5], 3u);
  EXPECT_FLOAT_EQ(as_float(w[8]), 4.0f);
  EXPECT_FLOAT_EQ(as_float(w[11]), 6.75f);
  f.clear();
  EXPECT_TRUE(f.empty());
}

// The header names every shape the frame has, by its number, and the page the shapes are on.
TEST(Frame, TheHeaderNamesTheShapesAndThePage) {
  const std::string h = platform::frame_header();
  EXPECT_NE(h.find("\"shapes\":[\"clear\",\"line\",\"box\",\"rect\",\"disc\",\"poly\",\"text\"]"), std::string::npos) << h;
  EXPECT_NE(h.find("\"width\":1366,\"height\":720,\"blank\":16777215,"), std::string::npos) << h;
  EXPECT_NE(h.find("\"gothic\":\"Lessons Gothic\""), std::string::npos) << h;
}

}  // namespace
