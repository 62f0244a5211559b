// The area figure of completing the square: its boxes, arcs and key waits at every stage,
// with and without the "②" box right of the rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit4/area_figure.h"

namespace pelimar {
namespace {

std::string number(float v) { return platform::format_number(v); }

// The drawing log read as the figure's steps: "wipe x1,y1,x2,y2", "box x1,y1,x2,y2 fill=F"
// followed by the glyphs drawn in it, "arc" followed by its label's glyphs, "key" for a key
// wait, "text" for glyphs drawn on their own. Status texts, strokes and the wipes of the
// status band are left out.
std::vector<std::string> steps(const platform::Headless& P) {
  std::vector<std::string> out;
  bool in_arc = false;
  for (const testing::LogEntry& e : testing::parsed_log(P)) {
    if (e.matches("disc", {{"r", 0.5f}})) {
      if (!in_arc) out.push_back("arc ");
      in_arc = true;
      continue;
    }
    in_arc = false;
    if (e.kind == "text") {
      if (e.matches("text", {{"h", 1}, {"v", 1}})) continue;
      if (out.empty() || out.back() == "key") out.push_back("text ");
      out.back() += e.text;
      continue;
    }
    if (e.kind != "fill") continue;
    const std::string corners =
        number(e.num("x1")) + "," + number(e.num("y1")) + "," + number(e.num("x2")) + "," + number(e.num("y2"));
    const int border = static_cast<int>(e.num("border")), fill = static_cast<int>(e.num("fill"));
    if (border == 13 && fill == 4) {
      out.push_back("key");
    } else if (border == 15 && fill == 15) {
      if (e.num("y1") < 639) out.push_back("wipe " + corners);
    } else {
      EXPECT_EQ(border, 3) << "box " << corners;
      out.push_back("box " + corners + " fill=" + std::to_string(fill) + " ");
    }
  }
  return out;
}

// Where each arc's dots lie, in drawing order.
struct Extent {
  float left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
std::vector<Extent> arc_extents(const platform::Headless& P) {
  std::vector<Extent> out;
  bool in_arc = false;
  for (const testing::LogEntry& e : testing::parsed_log(P)) {
    if (!e.matches("disc", {{"r", 0.5f}})) {
      in_arc = false;
      continue;
    }
    EXPECT_EQ(e.num("c"), 0) << "dots in colour 0";
    if (!in_arc) out.emplace_back();
    in_arc = true;
    Extent& x = out.back();
    x.left = std::min(x.left, e.num("x"));
    x.right = std::max(x.right, e.num("x"));
    x.top = std::min(x.top, e.num("y"));
    x.bottom = std::max(x.bottom, e.num("y"));
  }
  return out;
}

// Within half a pixel: a step of 7 or 8 degrees stops short of the chord's far end.
void expect_extents(const std::vector<Extent>& got, const std::vector<Extent>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("arc " + std::to_string(i + 1));
    EXPECT_NEAR(got[i].left, want[i].left, 0.5);
    EXPECT_NEAR(got[i].top, want[i].top, 0.5);
    EXPECT_NEAR(got[i].right, want[i].right, 0.5);
    EXPECT_NEAR(got[i].bottom, want[i].bottom, 0.5);
  }
}

struct Figure {
  platform::Headless P;
  shell::Lesson L{P};
  std::string two_a;
  explicit Figure(std::string keys = {}, const char* coefficient = "6") : P(std::move(keys)), two_a(coefficient) {
    L.X_a(31) = 704;
  }
};

TEST(AreaModel, DrawsTheSquareTheRectangleAndTheOutlineBelow) {
  for (float atai : {0.0f, 1.0f}) {
    SCOPED_TRACE(atai);
    Figure f;
    draw_area_model(f.L, f.two_a, atai == 1);
    std::vector<std::string> want = {
        "wipe 616,0,1936,1800",
        "box 824,100,984,220 fill=13 6x",
        "box 704,100,824,220 fill=11 x2",
        "arc x",
        "arc x",
        "arc 6",
        "box 704,340,824,460 fill=11 ",
        "box 704,460,824,540 fill=15 ",
        "box 824,340,904,460 fill=15 ",
        "box 824,460,904,540 fill=15 ",
        "arc x",
        "arc x",
        "arc ①",
        "arc ①",
    };
    if (atai == 1) want.push_back("box 984,100,1044,220 fill=7 ②");
    EXPECT_EQ(steps(f.P), want);
    // Above and left of the upper figure; inside the lower one.
    expect_extents(arc_extents(f.P), {{688, 100, 704, 220},
                                      {704, 84, 824, 100},
                                      {824, 84, 984, 100},
                                      {704, 340, 720, 460},
                                      {704, 340, 824, 356},
                                      {824, 340, 904, 356},
                                      {704, 460, 720, 540}});
  }
}

TEST(AreaModel, KeepsItsGridAndLabelsInTheirColours) {
  Figure f;
  draw_area_model(f.L, f.two_a, false);
  const float xs[] = {704, 824, 904, 984, 1044, 1071, 1151};
  const float ys[] = {100, 220, 300, 340, 460};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.L.X_a(31 + i), xs[i]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.L.Y_a(31 + i), ys[i]);
  std::string upper, lower;
  for (const testing::Glyph& g : testing::page_glyphs(f.P)) {
    if (g.colour == 3) upper += g.s;
    if (g.colour == 0 && g.y >= 320) lower += g.s;
  }
  EXPECT_EQ(upper, "xx6");
  EXPECT_EQ(lower, "xx①①");
}

TEST(AreaModel, PlacesEachLabelOffItsArcsApex) {
  // Where each label's glyph is drawn, in drawing order. A label beside a vertical side is
  // centred on the apex's height (its top 22 above it) and ends at the apex (left side) or
  // starts there (right side); one over a horizontal side is centred on the apex, above it
  // (its top 44 above) or hanging below it. A serif "x" is drawn 4 right of its cell and 22
  // higher. In the lower square the left label (apex 720, 400) and the top one (apex 764,
  // 356) thus stand 30.5 apart and 22 apart in height: they read close together, as placed.
  struct Label {
    const char* s;
    float x, y;
  };
  const Label want[] = {
      {"x", 665, 116},     // left of the upper square: apex (688, 160)
      {"x", 754.5, 18},    // above it: apex (764, 84)
      {"6", 890.5, 40},    // above the rectangle: apex (904, 84)
      {"x", 724, 356},     // inside the lower square, at its left side: apex (720, 400)
      {"x", 754.5, 334},   // inside it, under its top: apex (764, 356)
      {"①", 847, 356},     // inside the right strip, under its top: apex (864, 356)
      {"①", 720, 478},     // inside the lower strip, at its left side: apex (720, 500)
  };
  Figure f;
  draw_area_model(f.L, f.two_a, false);
  std::vector<testing::Glyph> labels;
  for (const testing::Glyph& g : testing::page_glyphs(f.P)) {
    if (g.colour == 3 || (g.colour == 0 && g.y >= 320)) labels.push_back(g);
  }
  ASSERT_EQ(labels.size(), std::size(want));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(labels[i].s, want[i].s);
    EXPECT_NEAR(labels[i].x, want[i].x, 0.01);
    EXPECT_NEAR(labels[i].y, want[i].y, 0.01);
  }
}

TEST(AreaModel, TheCoefficientOnlyChangesTheTexts) {
  for (const char* two_a : {"2", "16"}) {
    SCOPED_TRACE(two_a);
    Figure f{"", two_a};
    draw_area_model(f.L, f.two_a, false);
    const std::vector<std::string> s = steps(f.P);
    EXPECT_EQ(s[1], std::string("box 824,100,984,220 fill=13 ") + two_a + "x");
    EXPECT_EQ(s[5], std::string("arc ") + two_a);
  }
}

TEST(AreaModel, ANewFigureWipesTheOldOneFirst) {
  Figure f{"kkkkkkkk"};
  draw_area_model(f.L, f.two_a, false);
  draw_right_side_box(f.L, "14");
  move_half_rectangle_both_sides(f.L, "14");
  f.P.clear_log();
  draw_area_model(f.L, f.two_a, false);
  EXPECT_EQ(steps(f.P).front(), "wipe 616,0,1936,1800");
  // Nothing of the earlier figure is left: right of x 616 only the new one's colours.
  for (int y = 0; y < 600; y += 2) {
    for (int x = 1160; x < 1300; x += 2) ASSERT_EQ(f.P.pixel(x, y), 0xFFFFFFu) << x << "," << y;
  }
}

TEST(MoveHalfRectangle, CutsMovesAndFillsTheCornerInFourKeys) {
  for (float atai : {0.0f, 1.0f}) {
    SCOPED_TRACE(atai);
    Figure f{"kkkk"};
    draw_area_model(f.L, f.two_a, true);
    f.P.clear_log();
    move_half_rectangle(f.L, atai == 1);
    EXPECT_FALSE(f.P.keys_left());
    std::vector<std::string> want = {
        "box 904,100,984,220 fill=15 ",  // the right half blanked, the text with it
        "box 824,100,904,220 fill=13 ",
        "key",
        "box 704,220,824,300 fill=13 ",  // turned under the square
        "key",
        "arc ①",
        "arc ①",
        "key",
    };
    if (atai == 1) want.push_back("box 984,100,1044,220 fill=15 ");  // ② blanked, border kept
    want.push_back("key");
    want.push_back("box 824,220,904,300 fill=7 ②");
    EXPECT_EQ(steps(f.P), want);
    // Left of the moved half, inside the half that stayed.
    expect_extents(arc_extents(f.P), {{688, 220, 704, 300}, {824, 100, 904, 116}});
  }
}

TEST(MoveHalfRectangle, AddsTheCornerToBothSidesInEightKeys) {
  Figure f{"kkkkkkkk"};
  draw_area_model(f.L, f.two_a, false);
  draw_right_side_box(f.L, "5");
  f.P.clear_log();
  move_half_rectangle_both_sides(f.L, "14");
  EXPECT_FALSE(f.P.keys_left());
  const std::vector<std::string> want = {
      "box 904,100,984,220 fill=15 ",
      "box 824,100,904,220 fill=13 ",
      "key",
      "box 704,220,824,300 fill=13 ",
      "key",
      "arc ①",
      "arc ①",
      "key",
      "box 824,220,904,300 fill=15 ②",  // the corner marked
      "key",
      "box 984,100,1044,220 fill=7 ②",  // added on the left
      "key",
      "box 1151,100,1211,220 fill=7 ②",  // and on the right
      "key",
      "box 984,100,1044,220 fill=15 ",  // the left one blanked
      "key",
      "box 824,220,904,300 fill=7 ②",  // the corner filled
      "key",
      "text 14",
  };
  EXPECT_EQ(steps(f.P), want);
  testing::Glyph last;
  EXPECT_EQ(testing::last_text(f.P, &last), "14");
  EXPECT_EQ(last.colour, 5);
  EXPECT_EQ(last.y, 230);
  EXPECT_EQ(last.x, 1138);  // the second digit of a text from (1111, 230)
}

TEST(RightSideBox, DrawsTheEqualsSignAndTheValue) {
  Figure f;
  draw_area_model(f.L, f.two_a, false);
  f.P.clear_log();
  draw_right_side_box(f.L, "73");
  EXPECT_EQ(steps(f.P), (std::vector<std::string>{"text =", "box 1071,100,1151,220 fill=15 73"}));
  const testing::Glyph equals = testing::page_glyphs(f.P).front();
  EXPECT_EQ(equals.colour, 5);
  EXPECT_EQ(equals.x, 1048);  // "=" sits 4 right of the pen
  EXPECT_EQ(equals.y, 140);
}

}  // namespace
}  // namespace pelimar
