// The moving points of unit 4: the picture shown after every number of steps, and page ①
// worked on the figure wherever the student stopped it.
#include "dunsetra/unit4/moving_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunsetra/unit4/pages.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

// The wipe of the figure box before each picture.
bool figure_box_wipe(const LogEntry& e) {
  return e.matches("fill", {{"x1", 550}, {"y1", 10}, {"x2", 1850}, {"y2", 420}, {"border", 15}, {"fill", 15}});
}

// What the last picture drew: the log from the last wipe of the figure box on.
struct Picture {
  std::string triangle;     // the filled polygon's points
  std::vector<LogEntry> discs;  // the points' discs (radius 6)
  t::Glyph p, q;            // the letters
  std::string ap, bq;       // the moving arcs' labels as drawn ("" for none)
  std::vector<int> pens;    // of the dots, the triangle and the discs, in order
};

Picture last_picture(const platform::Headless& P) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < P.log().size(); ++i)
    if (figure_box_wipe(parse_entry(P.log()[i]))) from = i;
  Picture pic;
  for (std::size_t i = from; i < P.log().size(); ++i) {
    const LogEntry e = parse_entry(P.log()[i]);
    if (e.kind == "polygon") pic.triangle = e.word("pts");
    if (e.matches("disc", {{"r", 6}})) pic.discs.push_back(e);
    if (e.kind == "text" && !(e.num("h") == 1 && e.num("v") == 1)) {
      const t::Glyph g{e.num("x"), e.num("y"), static_cast<int>(e.num("c")), e.text};
      if (g.colour == 3 && g.s == "P") {
        pic.p = g;
      } else if (g.colour == 3 && g.s == "Q") {
        pic.q = g;
      } else if (g.colour == 3) {
        pic.ap += g.s;
      } else if (g.colour == 5) {
        pic.bq += g.s;
      }
    }
  }
  return pic;
}

std::string n(float v) { return platform::format_number(v); }

TEST(MovingPoints, PictureAfterEachNumberOfSteps) {
  for (int k = 0; k <= 11; ++k) {
    SCOPED_TRACE("steps " + std::to_string(k));
    platform::Headless P{std::string(static_cast<std::size_t>(k), 'k') + "1"};
    float stopped = -1;
    ASSERT_TRUE(t::run_page(
        [&](shell::Lesson& L) { stopped = animate_moving_points(L); },
        P));
    const int s = k % 11;  // 10 seconds are followed by 0
    EXPECT_EQ(stopped, s);
    const float py = 60 + 30 * s, qx = 600 + 60 * s;
    const Picture pic = last_picture(P);
    EXPECT_EQ(pic.triangle, "600," + n(py) + ";" + n(qx) + ",360;600,360;600," + n(py));
    ASSERT_EQ(pic.discs.size(), 2u);
    EXPECT_EQ(pic.discs[0].num("x"), 600);
    EXPECT_EQ(pic.discs[0].num("y"), py);
    EXPECT_EQ(pic.discs[1].num("x"), qx);
    EXPECT_EQ(pic.discs[1].num("y"), 360);
    for (const LogEntry& d : pic.discs) EXPECT_EQ(d.num("c"), 3);
    EXPECT_EQ(pic.p.x, 570);
    EXPECT_EQ(pic.p.y, s == 0 ? 60 : s == 10 ? 310 : py - 22);
    EXPECT_EQ(pic.q.x, s == 10 ? 1160 : qx - 14);
    EXPECT_EQ(pic.q.y, 370);
    const bool moving = s > 0 && s < 10;
    EXPECT_EQ(pic.ap, moving ? std::to_string(s) + "cm" : "");
    EXPECT_EQ(pic.bq, moving ? std::to_string(2 * s) + "cm" : "");
    EXPECT_EQ(P.pen_width(), 7);
  }
}

// The lettered outline leaves the pen at its own width (5), so the dimension dots of AD and
// CD take 5 in every picture, whatever the page had before; the rest is drawn at 7.
TEST(MovingPoints, DimensionLinesTakeTheOutlineWidth) {
  platform::Headless P{"k1"};
  ASSERT_TRUE(t::run_page([](shell::Lesson& L) { animate_moving_points(L); }, P));
  std::vector<int> dot_pens;
  for (const LogEntry& e : platform::testing::log_entries(P, "disc"))
    if (e.matches("disc", {{"r", 0.5f}, {"c", 0}})) dot_pens.push_back(static_cast<int>(e.num("pen")));
  ASSERT_EQ(dot_pens.size(), 4u * 19u);  // AD and CD in each of the two pictures
  for (int pen : dot_pens) EXPECT_EQ(pen, 5);
  // The rectangle's edges are always 5 wide.
  for (const std::string& l : platform::testing::log_lines(P, "line")) EXPECT_EQ(parse_entry(l).num("pen"), 5) << l;
}

TEST(MovingPoints, StepsWipeOnlyTheFigureBox) {
  platform::Headless P{"kkk1"};
  ASSERT_TRUE(t::run_page([](shell::Lesson& L) { animate_moving_points(L); }, P));
  int wipes = 0;
  for (const std::string& l : platform::testing::log_lines(P, "fill")) {
    const LogEntry e = parse_entry(l);
    if (e.matches("fill", {{"border", 13}, {"fill", 4}})) continue;  // the banner
    if (e.matches("fill", {{"x1", 0}, {"y1", 657}, {"x2", 992}, {"y2", 720}})) continue;  // the band after each key
    EXPECT_TRUE(figure_box_wipe(e)) << l;
    ++wipes;
  }
  EXPECT_EQ(wipes, 3);
}

// Page ① up to its arc over PB, stopped after k steps: the arc runs from P to B into the
// rectangle, labelled "7cm"; stopped at 10 seconds P is on B and there is no arc.
TEST(RectanglePointsPage, ArcOverPbWhereverTheAnimationStopped) {
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE("stopped at " + std::to_string(k));
    platform::Headless P{std::string(static_cast<std::size_t>(k), 'k') + "1kk"};
    EXPECT_FALSE(t::run_page(show_rectangle_points_page, P));  // waiting after the arc
    EXPECT_TRUE(platform::testing::all_coordinates_finite(P));
    std::size_t banner = 0;
    for (std::size_t i = 0; i < P.log().size(); ++i)
      if (parse_entry(P.log()[i]).matches("fill", {{"x1", 16}, {"y1", 657}})) banner = i;  // the animation's banner
    std::string label;
    int dots = 0;
    for (std::size_t i = banner; i < P.log().size(); ++i) {
      const LogEntry e = parse_entry(P.log()[i]);
      if (e.matches("disc", {{"r", 0.5f}, {"c", 5}})) {
        ++dots;
        EXPECT_GE(e.num("x"), 599.99f);
        EXPECT_LE(e.num("x"), 620.01f);
        EXPECT_GE(e.num("y"), 60 + 30 * k - 0.01f);
        EXPECT_LE(e.num("y"), 360.01f);
      }
      if (e.kind == "text" && e.num("c") == 5 && e.num("h") != 1) label += e.text;
    }
    EXPECT_EQ(dots, k == 10 ? 0 : 19);
    EXPECT_EQ(label, k == 10 ? "" : "7cm");
  }
}

}  // namespace
}  // namespace dunsetra
