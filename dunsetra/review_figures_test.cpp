// The figures of unit 6 pages ⑥ and ⑦: their points, lines, fills, dimension arcs, the
// right-angle mark and the equal-length ticks, stage by stage, and the pen width of 5 that
// they draw with and leave in force.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dunsetra/review_frame.h"
#include "dunsetra/unit5/pages.h"
#include "dunsetra/unit6/pages.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

struct Dot {
  float x, y;
  int colour;
};

// The dots of the dimension arcs (discs of radius 0.5), in drawing order.
std::vector<Dot> arc_dots(const platform::Headless& P) {
  std::vector<Dot> out;
  for (const LogEntry& e : platform::testing::log_entries(P, "disc")) {
    if (e.num("r") == 0.5f) out.push_back({e.num("x"), e.num("y"), static_cast<int>(e.num("c"))});
  }
  return out;
}

struct ArcCase {
  std::size_t first;  // index of its first dot
  std::size_t dots;
  int colour;
  float apex_x, apex_y;  // its middle dot
};

void expect_arcs(const std::vector<Dot>& dots, std::initializer_list<ArcCase> arcs) {
  std::size_t total = 0;
  for (const ArcCase& a : arcs) {
    SCOPED_TRACE("arc from dot " + std::to_string(a.first));
    total += a.dots;
    ASSERT_GE(dots.size(), a.first + a.dots);
    for (std::size_t i = a.first; i < a.first + a.dots; ++i) EXPECT_EQ(dots[i].colour, a.colour);
    const Dot& apex = dots[a.first + a.dots / 2];
    EXPECT_NEAR(apex.x, a.apex_x, 0.01);
    EXPECT_NEAR(apex.y, a.apex_y, 0.01);
  }
  EXPECT_EQ(dots.size(), total);
}

const t::Glyph* glyph(const std::vector<t::Glyph>& g, std::string_view s, int colour) {
  for (const t::Glyph& x : g)
    if (x.s == s && x.colour == colour) return &x;
  return nullptr;
}

// Every line, outline, polygon and disc of the page drawn at pen width 5, but the fraction
// bars, which the markup drawer draws 4 wide.
void expect_pen_5(const platform::Headless& P) {
  for (const char* op : {"line", "poly", "polygon", "disc"}) {
    for (const std::string& l : platform::testing::log_lines(P, op)) {
      const LogEntry e = parse_entry(l);
      if (e.num("y1") >= 657) continue;  // banners of the key waits
      if (e.kind == "line" && e.num("pen") == 4 && e.num("y1") == e.num("y2")) continue;
      EXPECT_EQ(e.num("pen"), 5) << l;
    }
  }
}

TEST(RightAngleFigure, DrawnWholeBeforeTheFirstKey) {
  platform::Headless P;
  ASSERT_FALSE(t::run_page(show_review6_moving_points_page, P));

  // OB and OA, and no grid line.
  const auto lines = platform::testing::log_segments(P);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(platform::testing::log_lines(P, "line")[0], "line x1=800 y1=550 x2=800 y2=50 c=0 pen=5 style=solid");
  EXPECT_EQ(platform::testing::log_lines(P, "line")[1], "line x1=800 y1=550 x2=1050 y2=550 c=0 pen=5 style=solid");
  // The rectangle P, corner, Q, O, after the lines it runs over.
  const std::vector<std::string> rectangle{
      "polygon c=0 fill=13 pen=5 pts=975,550;975,225;800,225;800,550;975,550"};
  EXPECT_EQ(platform::testing::log_lines(P, "polygon"), rectangle);
  // C, P and Q.
  std::vector<std::string> points;
  for (const std::string& l : platform::testing::log_lines(P, "disc"))
    if (parse_entry(l).num("r") == 6) points.push_back(l);
  const std::vector<std::string> expected_points{"disc x=800 y=300 r=6 c=0 pen=5",
                                                 "disc x=975 y=550 r=6 c=3 pen=5",
                                                 "disc x=800 y=225 r=6 c=3 pen=5"};
  EXPECT_EQ(points, expected_points);

  // The square corner at O, inside the angle: (830, 550) to (830, 520) to (800, 520).
  const auto marks = platform::testing::log_lines(P, "poly");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_TRUE(platform::testing::same_drawing(marks, {"poly c=5 pen=5 pts=830,550;830,520;800,520"})) << marks[0];

  const std::vector<t::Glyph> g = t::page_glyphs(P);
  struct Letter {
    const char* s;
    int colour;
    float x, y;
  };
  for (const Letter& l : {Letter{"O", 0, 786, 560}, Letter{"A", 0, 1036, 560}, Letter{"B", 0, 760, 28},
                          Letter{"C", 0, 760, 278}, Letter{"←", 3, 927, 554}, Letter{"↑", 3, 732, 203}}) {
    SCOPED_TRACE(l.s);
    const t::Glyph* at = glyph(g, l.s, l.colour);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->x, l.x);
    EXPECT_EQ(at->y, l.y);
  }

  // "10cm" below OA, "20cm" left of OB, the inner "10cm" left of OC.
  expect_arcs(arc_dots(P), {{0, 19, 7, 925, 590}, {19, 37, 7, 740, 300}, {56, 19, 3, 780, 425}});
  expect_pen_5(P);
}

TEST(RightAngleFigure, TheMovedLengthsComeWithTheFirstLines) {
  platform::Headless P{"k"};
  ASSERT_FALSE(t::run_page(show_review6_moving_points_page, P));
  // CQ bulging into the rectangle, AP above OA between P and A: a dot every 15 degrees.
  const std::vector<Dot> dots = arc_dots(P);
  ASSERT_EQ(dots.size(), 75u + 26u);
  expect_arcs(std::vector<Dot>(dots.begin() + 75, dots.end()),
              {{0, 13, 5, 820, 262.5}, {13, 13, 5, 1012.5, 530}});
  const std::vector<t::Glyph> g = t::page_glyphs(P);
  const t::Glyph* area = glyph(g, "3", 3);
  ASSERT_NE(area, nullptr);  // "36cm^2" at the rectangle's fourth corner
  EXPECT_EQ(area->x, 975);
  EXPECT_EQ(area->y, 225);
}

TEST(SquareInSquareFigure, BuiltInThreeStages) {
  // Stage 1: ABCD lettered outside its corners.
  {
    platform::Headless P;
    ASSERT_FALSE(t::run_page(show_review6_square_in_square_page, P));
    const std::vector<std::string> sides{
        "line x1=800 y1=100 x2=800 y2=400 c=0 pen=5 style=solid",
        "line x1=800 y1=400 x2=1100 y2=400 c=0 pen=5 style=solid",
        "line x1=1100 y1=400 x2=1100 y2=100 c=0 pen=5 style=solid",
        "line x1=1100 y1=100 x2=800 y2=100 c=0 pen=5 style=solid"};
    EXPECT_EQ(platform::testing::log_lines(P, "line"), sides);
  }
  // Stage 2: EFGH, its fill, the "20cm" arc and the four ticks.
  {
    platform::Headless P{"k"};
    ASSERT_FALSE(t::run_page(show_review6_square_in_square_page, P));
    const auto lines = platform::testing::log_lines(P, "line");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[4], "line x1=800 y1=190 x2=890 y2=400 c=0 pen=5 style=solid");
    EXPECT_EQ(lines[7], "line x1=1010 y1=100 x2=800 y2=190 c=0 pen=5 style=solid");
    const std::vector<std::string> fill{
        "polygon c=0 fill=13 pen=5 pts=800,190;1010,100;1100,310;890,400;800,190"};
    EXPECT_EQ(platform::testing::log_lines(P, "polygon"), fill);
    expect_arcs(arc_dots(P), {{0, 19, 7, 950, 440}});

    // One tick on each of AE, BF, CG and DH, 40 long and square to its side; the tick on
    // BF stands 10 further along its side than the others.
    struct Tick {
      float cx, cy;
      bool vertical_side;
    };
    const Tick ticks[] = {{800, 143, true}, {853, 400, false}, {1100, 357, true}, {1057, 100, false}};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("tick " + std::to_string(k + 1));
      const LogEntry e = parse_entry(lines[8 + static_cast<std::size_t>(k)]);
      EXPECT_EQ(e.num("c"), 3);
      EXPECT_EQ(e.num("pen"), 5);
      const float x1 = e.num("x1"), y1 = e.num("y1"), x2 = e.num("x2"), y2 = e.num("y2");
      EXPECT_NEAR((x1 + x2) / 2, ticks[k].cx, 0.01);
      EXPECT_NEAR((y1 + y2) / 2, ticks[k].cy, 0.01);
      EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 40, 0.01);
      // Square to the side: a vertical side gets a horizontal tick.
      EXPECT_NEAR(ticks[k].vertical_side ? y2 - y1 : x2 - x1, 0, 0.01);
    }

    // The eight letters stand outside ABCD, each next to its point.
    const std::vector<t::Glyph> g = t::page_glyphs(P);
    struct Corner {
      const char* s;
      float x, y;
    };
    for (const Corner& c : {Corner{"A", 800, 100}, Corner{"B", 800, 400}, Corner{"C", 1100, 400},
                            Corner{"D", 1100, 100}, Corner{"E", 800, 190}, Corner{"F", 890, 400},
                            Corner{"G", 1100, 310}, Corner{"H", 1010, 100}}) {
      SCOPED_TRACE(c.s);
      const t::Glyph* at = glyph(g, c.s, 0);
      ASSERT_NE(at, nullptr);
      const float mx = at->x + 13.5f, my = at->y + 22;  // the letter's cell centre
      EXPECT_TRUE(mx < 800 || mx > 1100 || my < 100 || my > 400) << mx << "," << my;
      EXPECT_LT(std::hypot(mx - c.x, my - c.y), 45);
    }
  }
  // Stage 3: the four corner triangles, then the "xcm" arc inside the square right of AE.
  {
    platform::Headless P{"kk"};
    ASSERT_FALSE(t::run_page(show_review6_square_in_square_page, P));
    const std::vector<std::string> fills{
        "polygon c=0 fill=13 pen=5 pts=800,190;1010,100;1100,310;890,400;800,190",
        "polygon c=0 fill=11 pen=5 pts=800,190;890,400;800,400;800,190",
        "polygon c=0 fill=11 pen=5 pts=890,400;1100,310;1100,400;890,400",
        "polygon c=0 fill=11 pen=5 pts=1100,310;1010,100;1100,100;1100,310",
        "polygon c=0 fill=11 pen=5 pts=1010,100;800,190;800,100;1010,100"};
    EXPECT_EQ(platform::testing::log_lines(P, "polygon"), fills);
    expect_arcs(arc_dots(P), {{0, 19, 7, 950, 440}, {19, 19, 7, 820, 145}});
  }
  // Stage 4: "20-x(cm)" above AD, and "250cm^2" inside EFGH, which leaves the next line
  // 60 below "AH=20-x(cm)".
  {
    platform::Headless P{"kkkk"};
    ASSERT_FALSE(t::run_page(show_review6_square_in_square_page, P));
    expect_arcs(arc_dots(P), {{0, 19, 7, 950, 440}, {19, 19, 7, 820, 145}, {38, 19, 7, 905, 80}});
    const std::vector<t::Glyph> g = t::page_glyphs(P);
    const t::Glyph* area = glyph(g, "5", 3);  // of "250cm^2"
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->y, 220);
    EXPECT_EQ(area->x, 870 + 27);
    const t::Glyph* next_line = nullptr;
    for (const t::Glyph& x : g) {
      if (x.y == 240 && x.colour == 0) {
        next_line = &x;
        break;
      }
    }
    ASSERT_NE(next_line, nullptr);
    EXPECT_EQ(next_line->x, 40);
    EXPECT_EQ(next_line->y, 240);
  }
}

TEST(ReviewFigures, LeaveThePenAtFiveForLaterPages) {
  for (auto page : {show_review6_moving_points_page, show_review6_square_in_square_page}) {
    platform::Headless P{std::string(12, 'k')};
    ASSERT_TRUE(t::run_page(
        [page](shell::Lesson& L) {
          page(L);
          EXPECT_EQ(L.P.pen_width(), 5);
          show_review5_rectangle_page(L);  // sets no width of its own
        },
        P));
    expect_pen_5(P);
    const auto fills = platform::testing::log_lines(P, "fill");
    // The header boxes of the later page, bordered 5 wide.
    EXPECT_EQ(fills[fills.size() - 2], "fill x1=40 y1=30 x2=400 y2=78 border=3 fill=13 pen=5");
    EXPECT_EQ(fills.back(), "fill x1=420 y1=30 x2=460 y2=74 border=4 fill=3 pen=5");
  }
}

}  // namespace
}  // namespace dunsetra
