// The random drills of unit 2: the repeat guard, the composed texts, and every seed's
// problems solved by the answers drawn.
#include "pelimar/unit2/drills.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit2/pages.h"

namespace pelimar {
namespace {

TEST(PickDrillRow, ReplacesARowEqualToTheOneBefore) {
  struct Case {
    float guard, drawn, fallback;
    float row, guard_after;
  };
  const Case cases[] = {
      {0, 5, 3, 5, 5},  // the first problem of a run is never replaced
      {5, 5, 3, 3, 5},  // a repeat becomes the fallback row; the guard keeps the draw
      {5, 3, 3, 3, 3},  // so the fallback row can come twice in a row
      {3, 3, 3, 3, 3},  // and a guard holding the fallback shows it again
      {4, 7, 1, 7, 7}, {7, 1, 1, 1, 1},
  };
  platform::Headless P;
  PelimarLesson L{P};
  for (const Case& c : cases) {
    L.MAESU = c.guard;
    EXPECT_EQ(guard_drill_row(L, c.drawn, c.fallback), c.row) << c.guard << " " << c.drawn;
    EXPECT_EQ(L.MAESU, c.guard_after);
  }
}

TEST(UnitTwoDrills, TheGuardCarriesFromDrillToDrill) {
  // Drill ②'s first draw is compared with the row drill ① drew last, although their tables
  // differ: a repeat leaves the guard alone and shows row 1.
  int replaced = 0;
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P;
    PelimarLesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    draw_drill_values(L, 1);
    const float guard = L.MAESU;
    const float row = draw_drill_values(L, 2).no;
    if (L.MAESU == guard && guard != 1) {
      EXPECT_EQ(row, 1);
      ++replaced;
    } else {
      EXPECT_EQ(L.MAESU, row);
    }
  }
  EXPECT_GT(replaced, 0);
}

TEST(UnitTwoDrills, ComposedTexts) {
  struct Case {
    int number;
    float row;
    float a, b, k;
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {2, 4, 3, 108, 0, "② 3x^2=108", "@6"},
      {2, 6, 6, 600, 0, "② 6x^2=600", "@10"},  // the largest
      {2, 5, 4, 4, 0, "② 4x^2=4", "@1"},       // s = 1: b equals a
      {3, 1, 3, 6, 0, "③ 3x^2=6", "@!2ﾝ"},
      {3, 10, 10, 150, 0, "③ 10x^2=150", "@!15ﾝ"},
      {4, 1, 3, 12, 0, "④ 3x^2-12=0", "@2"},
      {5, 1, 3, 6, 0, "⑤ 3x^2-6=0", "@!2ﾝ"},
      {7, 1, 2, 8, 0, "⑦ x^2=8", "@2!2ﾝ"},
      {7, 4, 5, 150, 0, "⑦ x^2=150", "@5!6ﾝ"},
      {8, 1, 2, 16, 2, "⑧ 2x^2=16", "@2!2ﾝ"},
      {8, 3, 4, 320, 4, "⑧ 4x^2=320", "@4!5ﾝ"},
      {9, 1, 2, 24, 3, "⑨ 3x^2-24=0", "@2!2ﾝ"},
      {11, 2, 4, 16, 0, "⑪ x^2=ﾀ3/16ﾀ", "@ﾀ!3ﾝ/4ﾀ"},
      {11, 1, 4, 16, 0, "⑪ x^2=ﾀ2/16ﾀ", "@ﾀ!2ﾝ/4ﾀ"},  // never reduced
      {12, 3, 6, 36, 0, "⑫ x^2-ﾀ5/36ﾀ=0", "@ﾀ!5ﾝ/6ﾀ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DrillProblem p = compose_drill_problem(c.number, {.no = c.row, .a = c.a, .b = c.b, .k = c.k});
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.answer, c.answer);
  }
}

TEST(UnitTwoDrills, SquareRows) {
  struct Case {
    float row;
    const char *line, *answer, *area;
  };
  const Case cases[] = {
      {1, "① x^2=2", "@!2ﾝ", "2"}, {3, "① x^2=5", "@!5ﾝ", "5"},     {5, "① x^2=10", "@!10ﾝ", "10"},
      {6, "① x^2=4", "@2", "4"},   {10, "① x^2=121", "@11", "121"},
  };
  for (const Case& c : cases) {
    const DrillProblem p = compose_drill_problem(1, {.no = c.row});
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.answer, c.answer);
    EXPECT_EQ(p.area, c.area);
  }
}

// --- every seed -------------------------------------------------------------------------

// The number that starts s at i, read up to the first non-digit.
float number_at(const std::string& s, std::size_t& i) {
  std::size_t start = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return start == i ? 1.0f : std::stof(s.substr(start, i - start));
}

// A value in the markup: a whole number or "ﾀn/dﾀ".
double value_at(const std::string& s, std::size_t& i) {
  const std::string frac = "ﾀ";
  if (s.compare(i, frac.size(), frac) == 0) {
    i += frac.size();
    const double n = number_at(s, i);
    ++i;  // "/"
    const double d = number_at(s, i);
    i += frac.size();
    return n / d;
  }
  return number_at(s, i);
}

bool square_free(int n) {
  for (int f = 2; f * f <= n; ++f) {
    if (n % (f * f) == 0) return false;
  }
  return true;
}

struct Solved {
  double k = 0, rhs = 0, root = 0;
  int radicand = 0;  // 0 for a whole answer
};

// Reads "N kx^2=b", "N kx^2-b=0" (b may be a fraction) and the answer "@m", "@!sﾝ",
// "@m!sﾝ" or "@ﾀ!sﾝ/dﾀ".
Solved read(const DrillProblem& p) {
  Solved r;
  const std::string& line = p.line;
  std::size_t i = line.find(' ') + 1;
  r.k = number_at(line, i);
  EXPECT_EQ(line.compare(i, 3, "x^2"), 0) << line;
  i += 3;
  const bool minus = line[i] == '-';
  ++i;
  r.rhs = value_at(line, i);
  EXPECT_EQ(line.substr(i), minus ? "=0" : "") << line;

  const std::string& a = p.answer;
  std::size_t j = 1;  // after "@"
  EXPECT_EQ(a[0], '@');
  const std::string frac = "ﾀ", close = "ﾝ";
  if (a.compare(j, frac.size(), frac) == 0) {
    j += frac.size() + 1;  // "ﾀ!"
    r.radicand = static_cast<int>(number_at(a, j));
    j += close.size() + 1;  // "ﾝ/"
    r.root = std::sqrt(r.radicand) / number_at(a, j);
  } else {
    const bool bare_root = a[j] == '!';
    const double m = bare_root ? 1 : number_at(a, j);
    if (j < a.size() && a[j] == '!') {
      ++j;
      r.radicand = static_cast<int>(number_at(a, j));
      r.root = m * std::sqrt(r.radicand);
    } else {
      r.root = m;
    }
  }
  return r;
}

TEST(UnitTwoDrills, EverySeedDrawsProblemsThatItsAnswersSolve) {
  struct Kind {
    int number;
    bool whole;          // the answer has no root
    std::size_t combos;  // distinct problems the drill can draw
  };
  // ②/④: 5 coefficients x 7 rows; ③/⑤: 9 x 10; ⑦: 4 x 4; ⑧/⑨: 3 x 3 x 3; ⑪/⑫: the 14
  // pairs (s, a) with a never equal to s; ①: 10 rows.
  const Kind kinds[] = {{1, false, 10},  {2, true, 35},  {3, false, 90}, {4, true, 35},
                        {5, false, 90},  {7, false, 16}, {8, false, 27}, {9, false, 27},
                        {11, false, 14}, {12, false, 14}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.number);
    std::set<std::string> seen;
    for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
      platform::Headless P;
      PelimarLesson L{P};
      L.RND.seed_with(static_cast<unsigned>(seed));
      for (int i = 0; i < 12; ++i) {
        const DrillProblem p = make_drill_problem(L, kind.number);
        seen.insert(p.line);
        const Solved s = read(p);
        // a and k are never 1: no problem shows 1x^2.
        const bool coefficient =
            kind.number <= 5 ? kind.number != 1 : kind.number == 8 || kind.number == 9;
        EXPECT_EQ(s.k >= 2, coefficient) << p.line;
        EXPECT_NEAR(s.k * s.root * s.root, s.rhs, 1e-6 * s.rhs) << p.line << " " << p.answer;
        if (kind.number == 1) continue;
        EXPECT_EQ(s.radicand == 0, kind.whole) << p.answer;
        if (s.radicand != 0) {
          EXPECT_TRUE(square_free(s.radicand)) << p.answer;
        }
      }
    }
    // With 142 seeds the draws reach every problem the drill's table allows, and no other.
    EXPECT_EQ(seen.size(), kind.combos);
  }
}

TEST(UnitTwoDrills, FractionDrillsNeverShowAEqualToS) {
  std::set<std::pair<int, int>> pairs;
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P;
    PelimarLesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int i = 0; i < 12; ++i) {
      const DrillValues v = draw_drill_values(L, 11);
      pairs.insert({static_cast<int>(drill_table_value(11, v.no)), static_cast<int>(v.a)});
    }
  }
  const std::set<std::pair<int, int>> expected{{2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 4},
                                               {3, 5}, {5, 2}, {5, 3}, {5, 4}, {5, 6},
                                               {7, 2}, {7, 3}, {7, 4}, {7, 5}};
  EXPECT_EQ(pairs, expected);
}

TEST(UnitTwoDrills, EverySeedRunsThePagesCleanly) {
  // Each drill shows three problems: 0 and an empty entry draw another, 2/2 ends it.
  const std::string three = "k0\rk\rk2/2\r";
  struct PageRun {
    void (*page)(shell::Lesson&);
    std::string keys;
  };
  const PageRun pages[] = {
      {show_square_root_drills_page, three + three + three + three + three + "kkkk"},
      {show_root_drills_page, three + three + three + "kkkk"},
      {show_fraction_drills_page, three + three + "k"},
  };
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    for (const PageRun& r : pages) {
      platform::Headless P{r.keys};
      ASSERT_TRUE(testing::run_page(r.page, P, seed));
      EXPECT_FALSE(P.keys_left());
      EXPECT_TRUE(testing::all_coordinates_finite(P));
    }
  }
}

}  // namespace
}  // namespace pelimar
