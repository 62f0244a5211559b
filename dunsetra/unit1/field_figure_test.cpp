// The tulip field: its points, its two pauses, the open cross of the paths, and the paths
// slid to the edges of the land.
#include "dunsetra/unit1/field_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

TEST(TulipField, PointsInPixels) {
  platform::Headless P;
  ASSERT_TRUE(t::run_page([](shell::Lesson& L) {
    draw_tulip_field(L, false);
    struct Point {
      int i;
      float x, y;
    };
    for (const Point& p : {Point{1, 800, 80}, Point{3, 1185, 430}, Point{5, 800, 255}, Point{7, 1185, 290},
                           Point{9, 1010, 80}, Point{11, 1045, 430}, Point{13, 1010, 255},
                           Point{15, 1045, 290}, Point{17, 835, 255}, Point{18, 835, 290},
                           Point{19, 1010, 115}, Point{20, 1045, 115}}) {
      EXPECT_EQ(L.X_a(p.i), p.x) << p.i;
      EXPECT_EQ(L.Y_a(p.i), p.y) << p.i;
    }
    EXPECT_EQ(L.P.pen_width(), 5);
  }, P));
}

// The log up to each key: the land alone, then the two arcs, then the paths and the cross.
TEST(TulipField, SteppingPausesAfterTheLandAndAfterTheArcs) {
  platform::Headless P{"kk"};
  ASSERT_TRUE(t::run_page([](shell::Lesson& L) { draw_tulip_field(L, true); }, P));
  EXPECT_FALSE(P.keys_left());
  std::vector<std::vector<std::string>> stages(1);
  for (const std::string& l : P.log()) {
    const LogEntry e = parse_entry(l);
    if (e.kind == "key") stages.emplace_back();
    const bool banner = e.num("y1") == 657 || (e.num("h") == 1 && e.num("v") == 1);
    if (!banner && (e.kind == "fill" || e.kind == "box" || e.kind == "text")) stages.back().push_back(l);
  }
  ASSERT_EQ(stages.size(), 3u);
  // The grid's lines come first and lie inside the land, which covers them.
  int grid_lines = 0;
  for (const std::string& l : P.log()) {
    const LogEntry e = parse_entry(l);
    if (e.kind == "fill") break;
    if (e.kind != "line") continue;
    ++grid_lines;
    for (const char* k : {"x1", "x2"}) EXPECT_TRUE(e.num(k) >= 800 && e.num(k) <= 1185) << l;
    for (const char* k : {"y1", "y2"}) EXPECT_TRUE(e.num(k) >= 80 && e.num(k) <= 430) << l;
  }
  EXPECT_EQ(grid_lines, 12 + 11);
  EXPECT_EQ(stages[0].front(), "fill x1=800 y1=80 x2=1185 y2=430 border=0 fill=13 pen=5");
  std::string labels;
  for (const std::string& l : stages[1]) {
    const LogEntry e = parse_entry(l);
    if (e.kind == "text") labels += e.text;
  }
  EXPECT_EQ(labels, "15m16m");
  EXPECT_EQ(stages[2], (std::vector<std::string>{
                           "fill x1=800 y1=255 x2=1185 y2=290 border=0 fill=11 pen=5",
                           "fill x1=1010 y1=80 x2=1045 y2=430 border=0 fill=11 pen=5",
                           // Over the black edges inside the crossing: one open cross.
                           "box x1=1010 y1=255 x2=1045 y2=290 c=11 pen=5 style=solid",
                       }));
}

TEST(TulipField, WithoutSteppingNoKeyIsTaken) {
  platform::Headless P;
  EXPECT_TRUE(t::run_page([](shell::Lesson& L) { draw_tulip_field(L, false); }, P));
}

TEST(TulipField, PathsSlidToTheEdges) {
  platform::Headless P;
  std::size_t first_slide = 0;
  ASSERT_TRUE(t::run_page([&](shell::Lesson& L) {
    draw_tulip_field(L, false);
    first_slide = L.P.pen_width() == 5 ? P.log().size() : 0;
    for (int k = 0; k < 4; ++k) slide_vertical_path_right(L);
    for (int k = 0; k < 4; ++k) slide_horizontal_path_down(L);
    EXPECT_EQ(L.X_a(9), 1150);
    EXPECT_EQ(L.X_a(11), 1185);
    EXPECT_EQ(L.Y_a(5), 395);
    EXPECT_EQ(L.Y_a(7), 430);
    EXPECT_EQ(L.X_a(13), 1150);
    EXPECT_EQ(L.Y_a(13), 395);
    EXPECT_EQ(L.X_a(19), 1150);
    EXPECT_EQ(L.X_a(20), 1185);
    EXPECT_EQ(L.Y_a(17), 395);
    EXPECT_EQ(L.Y_a(18), 430);
    EXPECT_EQ(L.P.pen_width(), 5);
  }, P));
  ASSERT_GT(first_slide, 0u);
  // Every redraw stays inside the land, so the arcs and their labels outside it remain; the
  // last one boxes the crossing in the bottom-right cell with black edges.
  std::vector<std::string> fills;
  for (std::size_t i = first_slide; i < P.log().size(); ++i) {
    const LogEntry e = parse_entry(P.log()[i]);
    if (e.kind != "fill") continue;
    fills.push_back(P.log()[i]);
    EXPECT_GE(e.num("x1"), 800);
    EXPECT_LE(e.num("x2"), 1185);
    EXPECT_GE(e.num("y1"), 80);
    EXPECT_LE(e.num("y2"), 430);
  }
  ASSERT_EQ(fills.size(), 8u * 4u);
  EXPECT_EQ(fills.back(), "fill x1=1150 y1=395 x2=1185 y2=430 border=0 fill=11 pen=5");
  // The labels "xm" follow the arrows: at (X(17) + 4, Y(17)) = (839, 395) and
  // (X(19) - 14, Y(19)) = (1136, 115); the serif "x" is drawn 4 right of and 22 above
  // its text's top-left.
  std::vector<t::Glyph> g = t::page_glyphs(P);
  ASSERT_GE(g.size(), 4u);
  EXPECT_EQ(g[g.size() - 4].x, 839 + 4);
  EXPECT_EQ(g[g.size() - 4].y, 395 - 22);
  EXPECT_EQ(g[g.size() - 2].x, 1136 + 4);
  EXPECT_EQ(g[g.size() - 2].y, 115 - 22);
}

}  // namespace
}  // namespace dunsetra
