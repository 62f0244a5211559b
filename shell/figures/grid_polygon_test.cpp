#include "shell/figures/grid_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "typeset/markup.h"

namespace {

using platform::testing::log_entries;
using platform::testing::log_lines;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

// The grid with its top-left at (x, y), cells of `size`, `columns` x `rows`, thin lines in
// `colour`.
shell::GridFrame draw_grid_at(shell::Lesson& L, float x, float y, float size, float columns, float rows,
                              float colour) {
  return shell::draw_grid(L, {x, y}, size, columns, rows, colour);
}

void expect_frame(const shell::GridFrame& f, float left, float top, float right, float bottom, float cell) {
  EXPECT_EQ(f.left, left);
  EXPECT_EQ(f.top, top);
  EXPECT_EQ(f.right, right);
  EXPECT_EQ(f.bottom, bottom);
  EXPECT_EQ(f.cell, cell);
}

TEST(DrawGrid, GraphPaperWithEveryFifthLineHeavy) {
  platform::Headless P;
  shell::Lesson L{P};
  P.set_pen_width(7);
  L.CCC3 = 12;
  expect_frame(draw_grid_at(L, 800, 80, 35, 11, 10, 3), 800, 80, 1185, 430, 35);
  EXPECT_EQ(L.CCC3, 12);  // the heavy lines' colour is the grid's own, not the box fill
  EXPECT_EQ(P.pen_width(), 7);

  // Twelve vertical lines left to right, then eleven horizontal ones bottom to top.
  std::vector<std::string> want;
  auto line = [](float x1, float y1, float x2, float y2, bool heavy) {
    return "line x1=" + platform::format_number(x1) + " y1=" + platform::format_number(y1) +
           " x2=" + platform::format_number(x2) + " y2=" + platform::format_number(y2) +
           (heavy ? " c=14 pen=3" : " c=3 pen=1") + " style=solid";
  };
  for (int i = 0; i <= 11; ++i) {
    const float x = 800 + 35.0f * i;
    want.push_back(line(x, 80, x, 430, x == 800 || x == 975 || x == 1150));
  }
  for (int i = 0; i <= 10; ++i) {
    const float y = 430 - 35.0f * i;
    want.push_back(line(800, y, 1185, y, y == 430 || y == 255 || y == 80));
  }
  EXPECT_EQ(P.log(), want);
}

TEST(DrawGrid, PageColourAsksForTheFrameAlone) {
  platform::Headless P;
  shell::Lesson L{P};
  P.set_pen_width(5);
  L.CCC3 = 12;
  expect_frame(draw_grid_at(L, 880, 50, 20, 20, 20, platform::kPageColour), 880, 50, 1280, 450, 20);
  EXPECT_TRUE(P.log().empty());
  EXPECT_EQ(L.CCC3, 12);
  EXPECT_EQ(P.pen_width(), 5);
}

TEST(DrawGrid, NoColumnsDrawsOneHeavyVerticalLine) {
  platform::Headless P;
  shell::Lesson L{P};
  draw_grid_at(L, 100, 100, 20, 0, 2, 3);
  const auto lines = platform::testing::log_segments(P);
  ASSERT_EQ(lines.size(), 4u);  // one vertical, three horizontal shrunk to points
  EXPECT_EQ(parse_entry(P.log()[0]).num("pen"), 3);
  for (const auto& s : lines) {
    EXPECT_EQ(s.x1, 100);
    EXPECT_EQ(s.x2, 100);
  }
}

// The polygon's corners given in cells, turned into pixels through a frame at (100, 100) with
// cells of 15, as the figure pages do.
std::vector<platform::Point> polygon_at(shell::Lesson& L, const std::vector<std::vector<float>>& cells) {
  const shell::GridFrame f = draw_grid_at(L, 100, 100, 15, 30, 30, platform::kPageColour);
  std::vector<platform::Point> vertices;
  for (const std::vector<float>& c : cells) vertices.push_back({f.left + f.cell * c[0], f.bottom - f.cell * c[1]});
  return vertices;
}

// An outline of pen 5 in colour 0 with letters in colour 0, 10 from their vertices, from
// `letter`.
shell::PolygonStyle outline_style(std::string_view letter) {
  return {.outline_pen = 5, .outline_colour = 0, .letter = letter, .letter_distance = 10, .letter_colour = 0};
}

// The direction, in degrees, in which each letter was set from its vertex, recovered from
// where its glyph was drawn: the label's box touches the point 10 from the vertex.
std::vector<double> letter_directions(const platform::Headless& P, const std::vector<platform::Point>& vertices) {
  // Where the text drawer puts the glyph of a letter drawn from (0, 100), and its width.
  platform::Headless Q;
  shell::Lesson M{Q};
  M.X = 0;
  M.Y = 100;
  typeset::draw_markup_text(M, "A");
  const float width = M.X;
  const LogEntry probe = log_entries(Q, "text").at(0);
  const float dx = probe.num("x"), dy = probe.num("y") - 100;

  std::vector<double> out;
  const auto texts = log_entries(P, "text");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const float vx = vertices.at(i).x, vy = vertices.at(i).y;
    const double left = texts[i].num("x") - dx, top = texts[i].num("y") - dy;
    const double c = (left - vx + width / 2) / (10 + width / 2);
    const double s = -(top - vy + 22) / (10 + 22);
    double deg = std::atan2(s, c) * 180 / M_PI;
    if (deg < 0) deg += 360;
    out.push_back(deg);
  }
  return out;
}

TEST(DrawLabelledPolygon, LetterDirections) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> cells;
    std::vector<double> degrees;
  };
  const std::vector<Case> cases = {
      {"triangle", {{0, 20}, {0, 0}, {20, 0}}, {112.5, 225, 337.5}},
      {"square", {{0, 10}, {0, 0}, {10, 0}, {10, 10}}, {112.5, 202.5, 292.5, 22.5}},
      {"rectangle", {{0, 10}, {0, 0}, {20, 0}, {20, 10}}, {121.72, 193.28, 301.72, 13.28}},
      {"square listed clockwise",
       {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
       {67.5, 337.5, 247.5, 157.5}},  // the letters go inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P;
    shell::Lesson L{P};
    const std::vector<platform::Point> vertices = polygon_at(L, c.cells);
    shell::draw_labelled_polygon(L, vertices, outline_style("A"));
    const auto got = letter_directions(P, vertices);
    ASSERT_EQ(got.size(), c.degrees.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.degrees[i], 0.01) << i;
  }
}

TEST(DrawLabelledPolygon, OutlineThenLettersAndThePenLeftAtTheOutlineWidth) {
  platform::Headless P;
  shell::Lesson L{P};
  P.set_pen_width(7);
  shell::PolygonStyle style = outline_style("A");
  style.outline_colour = 4;
  style.letter_colour = 5;
  shell::draw_labelled_polygon(L, polygon_at(L, {{0, 20}, {0, 0}, {20, 0}}), style);

  const auto& log = P.log();
  ASSERT_GE(log.size(), 6u);
  // The closed outline first: 1-2, 2-3, 3-1, at pen 5 in the outline's colour.
  const std::vector<std::string> outline(log.begin(), log.begin() + 3);
  EXPECT_EQ(outline, (std::vector<std::string>{
                         "line x1=100 y1=250 x2=100 y2=550 c=4 pen=5 style=solid",
                         "line x1=100 y1=550 x2=400 y2=550 c=4 pen=5 style=solid",
                         "line x1=400 y1=550 x2=100 y2=250 c=4 pen=5 style=solid",
                     }));
  std::vector<std::string> letters;
  for (const LogEntry& e : log_entries(P, "text")) {
    letters.push_back(e.text);
    EXPECT_EQ(e.num("c"), 5);
  }
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C"}));

  EXPECT_EQ(P.pen_width(), 5);  // the outline's, not the 7 found on entry
}

TEST(DrawLabelledPolygon, WithoutLettersThePenComesBack) {
  platform::Headless P;
  shell::Lesson L{P};
  P.set_pen_width(7);
  shell::draw_labelled_polygon(L, polygon_at(L, {{0, 10}, {0, 0}, {10, 0}, {10, 10}}), outline_style(""));
  EXPECT_EQ(platform::testing::log_segments(P).size(), 4u);
  EXPECT_TRUE(log_lines(P, "text").empty());
  EXPECT_EQ(P.pen_width(), 7);
}

TEST(DrawLabelledPolygon, LettersFromE) {
  platform::Headless P;
  shell::Lesson L{P};
  shell::draw_labelled_polygon(L, polygon_at(L, {{0, 7}, {3, 0}, {10, 3}, {7, 10}}), outline_style("E"));
  std::vector<std::string> letters;
  for (const LogEntry& e : log_entries(P, "text")) letters.push_back(e.text);
  EXPECT_EQ(letters, (std::vector<std::string>{"E", "F", "G", "H"}));
}

TEST(DrawLabelledPolygon, FewVerticesDrawDegenerateOutlines) {
  platform::Headless P;
  shell::Lesson L{P};
  const std::vector<platform::Point> two = polygon_at(L, {{0, 0}, {10, 0}});
  shell::draw_labelled_polygon(L, two, outline_style(""));  // the one segment there and back
  shell::draw_labelled_polygon(L, std::span(two).first(1), outline_style(""));  // a line from the vertex to itself
  shell::draw_labelled_polygon(L, {}, outline_style("A"));  // nothing
  const auto lines = platform::testing::log_segments(P);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].x1, lines[1].x2);
  EXPECT_EQ(lines[0].x2, lines[1].x1);
  EXPECT_EQ(lines[2].x1, lines[2].x2);
  EXPECT_TRUE(log_lines(P, "text").empty());
}

}  // namespace
