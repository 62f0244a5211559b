// Unit 4 page ①: the problem's draws and texts, where the three drills stand, when the area
// figure runs, and the closing rule.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit4/drills.h"
#include "pelimar/unit4/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

// One pass with the figure: its key, the figure's keys, the two reveals.
const std::string kWithFigure12 = "kkkkkkkk";  // drills (1) and (2): 1 + 1 + 4 + 2
const std::string kWithFigure3 = "kkkkkkkkkkkk";  // drill (3): 1 + 1 + 8 + 2
const std::string kWithout = "kk";  // the two reveals alone

TEST(CompletingSquareProblem, DrawsCFirstThenA) {
  for (unsigned seed : {0u, 7u, 141u}) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(seed);
    rt::Random R(seed);
    const CompletingSquareTexts t = make_completing_square_problem(L);
    EXPECT_EQ(t.c, std::to_string(R.draw(9, 1)));
    EXPECT_EQ(t.a, std::to_string(R.draw(8, 1)));
    EXPECT_EQ(L.RND.next(), R.next()) << "two draws, no more";
  }
}

TEST(CompletingSquareProblem, WritesItsTexts) {
  struct Case {
    float c, a;
    const char *n, *a_text, *two_a_signed, *a_squared, *c_text, *two_a;
  };
  const Case cases[] = {
      {5, 3, "14", "3", "+6", "9", "5", "6"},
      {1, 1, "2", "1", "+2", "1", "1", "2"},
      {9, 8, "73", "8", "+16", "64", "9", "16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const CompletingSquareTexts t = compose_completing_square(c.c, c.a);
    EXPECT_EQ(t.n, c.n);
    EXPECT_EQ(t.a, c.a_text);
    EXPECT_EQ(t.two_a_term, c.two_a_signed);
    EXPECT_EQ(t.a_squared, c.a_squared);
    EXPECT_EQ(t.c, c.c_text);
    EXPECT_EQ(t.two_a, c.two_a);
  }
}

TEST(CompletingSquareProblem, EverySeedsBlanksCompleteTheSquare) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int problem = 0; problem < 6; ++problem) {
      const CompletingSquareTexts t = make_completing_square_problem(L);
      // x^2 + (2a)x + ② = (x + ①)^2 with ① = a, ② = a^2; n = c + ②.
      const int a = std::stoi(t.a), two_a = std::stoi(t.two_a_term), square = std::stoi(t.a_squared);
      const int c = std::stoi(t.c), n = std::stoi(t.n);
      ASSERT_EQ(t.two_a_term, "+" + std::to_string(two_a));
      EXPECT_EQ(two_a, 2 * a);
      EXPECT_EQ(square, a * a);
      EXPECT_EQ(n, c + square);
      EXPECT_GE(a, 1);
      EXPECT_LE(a, 8);
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 9);
      EXPECT_EQ(t.two_a, std::to_string(two_a));
    }
  }
}

TEST(FillInPage, EverySeedRunsEachDrillWithAndWithoutTheFigure) {
  // Each drill: a pass with the figure, one without (2), one with it again (5), then 1.
  const std::string keys = kWithFigure12 + "2\r" + kWithout + "5\r" + kWithFigure12 + "1\r" +
                           kWithFigure12 + "2\r" + kWithout + "5\r" + kWithFigure12 + "1\r" +
                           kWithFigure3 + "2\r" + kWithout + "5\r" + kWithFigure3 + "1\r";
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{keys};
    ASSERT_TRUE(testing::run_page(show_area_fill_in_page, P, seed));
    EXPECT_FALSE(P.keys_left());
    EXPECT_TRUE(testing::all_coordinates_finite(P));
  }
}

// How often the figure is drawn (its wipe of x 616 and beyond) for the values typed at the
// prompts; the keys are exactly those the page takes.
TEST(FillInPage, RunsTheFigureOnFirstPassesAndAfterFive) {
  struct Case {
    const char* name;
    std::string keys;
    int figures;
  };
  // A pass with the figure in drills (1)/(2) and in drill (3), one without it; then the value.
  const std::string& a = kWithFigure12;
  const std::string& c3 = kWithFigure3;
  const std::string& n = kWithout;
  const Case cases[] = {
      {"one pass each", a + "1\r" + a + "1\r" + c3 + "1\r", 3},
      {"2 then 1", a + "2\r" + n + "1\r" + a + "1\r" + c3 + "1\r", 3},
      {"5 then 1", a + "5\r" + a + "1\r" + a + "1\r" + c3 + "1\r", 4},
      {"10/2", a + "1\r" + a + "10/2\r" + a + "1\r" + c3 + "1\r", 4},
      {"empty entry", a + "\r" + n + "1\r" + a + "1\r" + c3 + "\r" + n + "1\r", 3},
      {"5 in drill (3)", a + "1\r" + a + "1\r" + c3 + "5\r" + c3 + "1\r", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(testing::run_page(show_area_fill_in_page, P, 3));
    EXPECT_FALSE(P.keys_left());
    int figures = 0;
    for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
      figures += e.matches("fill", {{"x1", 616}, {"y1", 0}, {"x2", 1936}, {"y2", 1800}, {"border", 15}});
    EXPECT_EQ(figures, c.figures);

    platform::Headless short_of_one{c.keys.substr(0, c.keys.size() - 2) + "\r"};
    ASSERT_FALSE(testing::run_page(show_area_fill_in_page, short_of_one, 3))
        << "the drill goes on without its last 1";
  }
}

TEST(FillInPage, DrillsHangTwentyBelowTheLastProblemLine) {
  const std::string keys = kWithFigure12 + "1\r" + kWithFigure12 + "1\r" + kWithFigure3 + "1\r";
  platform::Headless P{keys};
  ASSERT_TRUE(testing::run_page(show_area_fill_in_page, P, 8));
  // The first Gothic glyph of each line (a serif "x" stands higher): "(1)" at x 44; "=(x+"
  // at 132 (its "=" 4 right); "(2)" at 44, "(x+" at 176; "(3)" at 44; "x^2" at 132 (its
  // exponent after the serif x); "(x+" at 176.
  struct Line {
    float y, x;
  };
  for (const Line& l : {Line{100, 44}, Line{170, 136}, Line{270, 44}, Line{340, 176}, Line{440, 44},
                        Line{510, 159}, Line{580, 176}}) {
    SCOPED_TRACE(l.y);
    float first = 1e9;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.y == l.y && g.colour == 0 && g.x < 616) first = std::min(first, g.x);
    }
    EXPECT_EQ(first, l.x);
  }
  // The blanks, 60 high from 8 above their lines: drawn with their labels, then again with
  // their values, in this order.
  std::vector<float> blanks;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"border", 3}, {"fill", 13}}) && e.num("x1") < 616) blanks.push_back(e.num("y1"));
  }
  const std::vector<float> expected = {28,                       // the heading's "①②"
                                       92,  162, 162, 92,         // (1): ②, ①, then ① and ②
                                       262, 332, 332, 262,        // (2)
                                       502, 502, 572, 572, 502, 502};  // (3): ②, ②, ①
  EXPECT_EQ(blanks, expected);
}

// A seed whose drill (2) starts with c = 9, a = 8 (drill (1) takes the first two draws).
int seed_for_largest_in_drill_two() {
  for (int seed = 0;; ++seed) {
    rt::Random R(static_cast<unsigned>(seed));
    R.draw(9, 1);
    R.draw(8, 1);
    const int c = R.draw(9, 1), a = R.draw(8, 1);
    if (c == 9 && a == 8) return seed;
  }
}

TEST(FillInPage, LargestProblemReadsWhole) {
  platform::Headless P{kWithFigure12 + "1\r" + kWithFigure12};  // drill (2) revealed
  EXPECT_FALSE(testing::run_page(show_area_fill_in_page, P, seed_for_largest_in_drill_two()));
  // The glyphs on each line of drill (2), as drawn (the serif x, set higher, left out).
  std::string first, second;
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.y == 270) first += g.s;
    if (g.y == 340) second += g.s;
  }
  EXPECT_EQ(first, "(2) 2+16+② =7364");  // (2) x^2+16x+ [②] =73, ② filled with 64
  EXPECT_EQ(second, "(+① )2=738");     // (x+ [①] )^2=73, ① filled with 8
}

TEST(FillInPage, ClosesWithTheRuleOfTheLastProblem) {
  // Drill (3) twice, the second problem without the figure.
  const std::string keys =
      kWithFigure12 + "1\r" + kWithFigure12 + "1\r" + kWithFigure3 + "2\r" + kWithout + "1\r";
  for (unsigned seed : {1u, 2u, 3u}) {
    platform::Headless P{keys};
    ASSERT_TRUE(testing::run_page(show_area_fill_in_page, P, static_cast<int>(seed)));
    rt::Random R(seed);
    int a = 0;
    for (int problem = 0; problem < 4; ++problem) {
      R.draw(9, 1);
      a = R.draw(8, 1);
    }
    std::string rule;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.y == 560 && g.x >= 616) {
        EXPECT_EQ(g.colour, 5);
        rule += g.s;
      }
    }
    // "x" is a serif letter drawn higher.
    EXPECT_EQ(rule, "の係数" + std::to_string(2 * a) + "の半分の2乗を両辺にたす。");
    Glyph last;
    testing::last_text(P, &last);
    EXPECT_EQ(last.s, "。");
  }
}

}  // namespace
}  // namespace pelimar
