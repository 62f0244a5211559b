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

// The glyphs' places are the painter's: a double-byte cell is size * h wide, a one-byte one half
// of it, and blanks and bytes that are no character take their cell but show nothing.
TEST(Frame, ATextGivesEachShownCharacterAtItsCellOnTheFacesBaseline) {
  const DrawCall text{.op = DrawCall::Op::Text, .x1 = 100, .y1 = 50, .x2 = 2, .y2 = 3, .colour = 5,
                      .face = platform::Face::Serif, .size = 16, .italic = true, .text = "a 解\xff" "x"};
  const std::vector<std::uint32_t> w = frame_of(text);
  ASSERT_EQ(w.size(), 9u + 3 * 2);
  EXPECT_EQ(w[0], static_cast<std::uint32_t>(DrawCall::Op::Text));
  EXPECT_EQ(w[1], platform::palette_rgb(5));
  EXPECT_EQ(w[2], 1u);   // serif
  EXPECT_EQ(w[3], 0u);   // not bold
  EXPECT_EQ(w[4], 1u);   // italic
  EXPECT_FLOAT_EQ(as_float(w[5]), 16 * 2 * platform::em_width_share(platform::Face::Serif));
  EXPECT_FLOAT_EQ(as_float(w[6]), 16 * 3);
  EXPECT_FLOAT_EQ(as_float(w[7]), 50 + platform::baseline_share(platform::Face::Serif) * 16 * 3);
  EXPECT_EQ(w[8], 3u);
  const struct {
    float left;
    char32_t cp;
  } shown[] = {{100, U'a'}, {100 + 16 + 16, U'解'}, {100 + 16 + 16 + 32 + 16, U'x'}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(as_float(w[9 + 2 * i]), shown[i].left) << i;
    EXPECT_EQ(w[10 + 2 * i], static_cast<std::uint32_t>(shown[i].cp)) << i;
  }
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
      {"a wipe past every edge", {.op = DrawCall::Op::Fill, .x1 = -2, .y1 = -2, .x2 = 1400, .y2 = 800, .colour = 15, .fill = 15}, 8, true},
      {"a fill inside the page", {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 100, .colour = 15, .fill = 15}, 8, false},
      {"a line with a NaN", {.op = DrawCall::Op::Line, .x1 = nan, .y1 = 0, .x2 = 1, .y2 = 1}, 0, false},
      {"a disc", {.op = DrawCall::Op::Disc, .x1 = 3, .y1 = 4, .x2 = 0.5f, .colour = 19}, 6, false},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint32_t> w = frame_of(c.call);
    ASSERT_EQ(w.size(), c.words) << c.what;
    if (w.empty()) continue;
    EXPECT_EQ((w[0] & Frame::kCoversPage) != 0, c.covers) << c.what;
    EXPECT_EQ(w[0] & 0xFF, static_cast<std::uint32_t>(c.call.op)) << c.what;
  }
  EXPECT_EQ(frame_of(cases[0].call)[1], platform::palette_rgb(platform::kPageColour));
  EXPECT_EQ(frame_of(cases[4].call)[1], platform::palette_rgb(3)) << "a colour index wraps as the palette wraps it";
}

TEST(Frame, APolygonCarriesItsPointsAndAFrameEmptiesForTheNext) {
  const platform::Point pts[] = {{1, 2}, {3.5f, 4}, {5, 6.25f}};
  Frame f;
  f.add({.op = DrawCall::Op::Polygon, .colour = 1, .fill = 14, .pen = 2, .pts = pts});
  const std::vector<std::uint32_t>& w = f.words();
  ASSERT_EQ(w.size(), 5u + 6);
  EXPECT_EQ(w[2], platform::palette_rgb(14));
  EXPECT_EQ(w[3], 2u);
  EXPECT_EQ(w[4], 3u);
  EXPECT_FLOAT_EQ(as_float(w[7]), 3.5f);
  EXPECT_FLOAT_EQ(as_float(w[10]), 6.25f);
  f.clear();
  EXPECT_TRUE(f.empty());
}

}  // namespace
