// Unit 4 page ②: the right triangle with P and Q after 6 seconds, the same figure on both
// screens, and the second column of screen 2.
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

// The figure as drawn between two log entries: the triangle PQB and the discs at P and Q.
struct Figure {
  std::string triangle;
  std::vector<std::string> discs;
};

Figure figure_from(const platform::Headless& P, std::size_t from, std::size_t to) {
  Figure f;
  for (std::size_t i = from; i < to; ++i) {
    const LogEntry e = parse_entry(P.log()[i]);
    if (e.kind == "polygon") f.triangle = P.log()[i];
    if (e.matches("disc", {{"r", 6}})) f.discs.push_back(P.log()[i]);
  }
  return f;
}

TEST(TrianglePointsPage, SameSixSecondFigureOnBothScreens) {
  platform::Headless P{std::string(17, 'k')};
  ASSERT_TRUE(t::run_page(show_triangle_points_page, P));
  std::size_t second = 0;
  for (std::size_t i = 0; i < P.log().size(); ++i)
    if (parse_entry(P.log()[i]).matches("fill", {{"x1", 0}, {"y1", 0}, {"x2", 2640}, {"y2", 1300}, {"border", 15}, {"fill", 15}}))
      second = i;
  ASSERT_GT(second, 0u);
  for (const Figure& f : {figure_from(P, 0, second), figure_from(P, second, P.log().size())}) {
    EXPECT_EQ(f.triangle, "polygon c=0 fill=13 pen=7 pts=880,140;970,350;880,350;880,140");
    EXPECT_EQ(f.discs, (std::vector<std::string>{"disc x=880 y=140 r=6 c=3 pen=7",
                                                  "disc x=970 y=350 r=6 c=3 pen=7"}));
  }
  // The letters P at (850, 118) and Q at (956, 360) (the caption "△PBQ=" stands right of
  // x 1000).
  int p_letters = 0, q_letters = 0;
  for (const t::Glyph& g : t::page_glyphs(P)) {
    if (g.x >= 1000) continue;
    if (g.s == "P" && g.colour == 3) {
      ++p_letters;
      EXPECT_EQ(g.x, 850);
      EXPECT_EQ(g.y, 118);
    }
    if (g.s == "Q" && g.colour == 3) {
      ++q_letters;
      EXPECT_EQ(g.x, 956);
      EXPECT_EQ(g.y, 360);
    }
  }
  EXPECT_EQ(p_letters, 2);
  EXPECT_EQ(q_letters, 2);
}

TEST(TrianglePointsPage, ArcLabelsOnEachScreen) {
  // Colour 5 glyphs drawn by the arcs (labels) and by the page (answers) on each screen.
  auto colour5 = [](const platform::Headless& P) {
    std::string s;
    for (const t::Glyph& g : t::page_glyphs(P))
      if (g.colour == 5) s += g.s;
    return s;
  };
  platform::Headless first{"k"};
  EXPECT_FALSE(t::run_page(show_triangle_points_page, first));
  EXPECT_EQ(colour5(first), "14cm6cm");  // after "BQ=6(cm)": the arcs of PB and BQ ("6cm" of AP is colour 3)

  platform::Headless second{std::string(17, 'k')};
  ASSERT_TRUE(t::run_page(show_triangle_points_page, second));
  EXPECT_EQ(colour5(second), "14cm6cm42(cm2)tcm20-t(cm)tcm答　10秒後");
}

TEST(TrianglePointsPage, SecondColumnLevelWithItsLineAndFortyPixelsAfterIt) {
  platform::Headless P{std::string(15, 'k')};
  EXPECT_FALSE(t::run_page(show_triangle_points_page, P));  // waiting after "t=10"
  // On the line y 440: "-20t+t^2=-100" in colour 0, then "t=10" in colour 3 starting 40
  // pixels after the last "0" ends (a digit advances 27).
  float last_zero = 0, first_t = 0;
  for (const t::Glyph& g : t::page_glyphs(P)) {
    if (g.y != 440) continue;
    if (g.colour == 0) last_zero = g.x;
    if (g.colour == 3 && first_t == 0) first_t = g.x;
  }
  EXPECT_EQ(first_t, last_zero + 27 + 40);
}

}  // namespace
}  // namespace dunsetra
