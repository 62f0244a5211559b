// Unit 5's random example pages ⑦, ⑨ and ⑪: where their lines stand, the drill loop, and
// for every seed a drawn problem of the page's table whose answer solves it.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/pages/page.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit5/even_b_problems.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

// The key waits of one problem.
const std::string kRational = std::string(17, 'k');
const std::string kExample3 = std::string(16, 'k');
const std::string kWorked1 = std::string(14, 'k');

struct Bar {
  float x1, y, x2;
};

// The fraction bars drawn visibly (pen width 4, colour 0), in order.
std::vector<Bar> visible_bars(const platform::Headless& P) {
  std::vector<Bar> out;
  for (const testing::LogEntry& e : testing::log_entries(P, "line")) {
    if (e.matches("line", {{"c", 0}, {"pen", 4}})) out.push_back({e.num("x1"), e.num("y1"), e.num("x2")});
  }
  return out;
}

int problem_wipes(const platform::Headless& P) {
  int n = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    n += e.matches("fill", {{"x1", 0}, {"y1", 90}, {"x2", 1760}, {"y2", 1590}, {"border", 15}, {"fill", 15}});
  return n;
}

// Any value but 1 draws the next problem in the same place: the title stays, the area below
// y 90 is wiped; the note comes only after the value 1.
TEST(Unit5ExamplePages, AnyValueButOneDrawsAnotherProblem) {
  struct Case {
    const char* name;
    void (*page)(shell::Lesson&);
    std::string problem;
    const char* title;
    bool waits_at_the_end;  // 例題1 waits for a key after its summary
  };
  const Case cases[] = {
      {"例2", show_rational_roots_example_page, kRational, "例2 次の方程式を解きなさい。", false},
      {"例3", show_example3_page, kExample3, "例3 次の方程式を解きなさい。", false},
      {"例題1", show_worked_problem1_page, kWorked1, "例題1 次の方程式を解きなさい。", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.problem + "\r" + c.problem + "0\r" + c.problem + "3\r" + c.problem + "2/2\r"};
    EXPECT_EQ(testing::run_page(c.page, P), !c.waits_at_the_end);
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(problem_wipes(P), 4);
    std::string drawn;
    for (const Glyph& g : testing::page_glyphs(P)) drawn += g.s;
    EXPECT_TRUE(drawn.starts_with(c.title));
    EXPECT_EQ(drawn.find(c.title, 1), std::string::npos) << "the title is drawn once";
    EXPECT_EQ(drawn.find("教科書"), drawn.rfind("教科書"));
  }
}

// Page ⑨: both hidden fractions start at x 147 after "x=" and " ="; the third fraction of the
// second line sits 10 higher, from where the second one's bar ends; the last line 110 below.
TEST(Unit5ExamplePages, ExampleThreeLinesStandWhereTheFractionsLeaveThem) {
  platform::Headless P{kExample3};
  testing::run_page(show_example3_page, P, 3);
  const std::vector<Bar> bars = visible_bars(P);
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[0].x1, 147);
  EXPECT_EQ(bars[0].y, 295);
  EXPECT_EQ(bars[1].x1, 147);
  EXPECT_EQ(bars[1].y, 405);
  EXPECT_EQ(bars[2].x1, bars[1].x2 + 32);  // after the "=" that starts at the bar's end
  EXPECT_EQ(bars[2].y, 395);
  EXPECT_EQ(bars[3].x1, 147);  // " =" at 88, then the fraction
  EXPECT_EQ(bars[3].y, 505);
  EXPECT_EQ(bars[4].y, 505);
}

// Page ⑨, every seed: each glyph of the two fractions drawn hidden (colour 15) is drawn once
// visibly at the same place, the same glyph, once all their parts are revealed; nothing is
// visible before its key.
TEST(Unit5ExamplePages, ExampleThreeRevealsEachHiddenGlyphInPlace) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{std::string(12, 'k')};  // the page waits after the second reveal
    EXPECT_FALSE(testing::run_page(show_example3_page, P, seed));
    const std::vector<Glyph> g = testing::page_glyphs(P);
    int hidden = 0;
    for (const Glyph& h : g) {
      if (h.colour != 15 || h.y > 1000) continue;
      ++hidden;
      int twins = 0;
      for (const Glyph& v : g) twins += v.colour == 0 && v.s == h.s && v.x == h.x && v.y == h.y;
      EXPECT_EQ(twins, 1) << h.s << " at " << h.x << ", " << h.y;
    }
    EXPECT_GT(hidden, 0);

    // One key short of the second fraction's radicand: its "ﾝ" part is still hidden.
    platform::Headless early{std::string(11, 'k')};
    testing::run_page(show_example3_page, early, seed);
    int shown_over_hidden = 0, still_hidden = 0;
    const std::vector<Glyph> e = testing::page_glyphs(early);
    for (const Glyph& h : e) {
      if (h.colour != 15 || h.y > 1000) continue;
      bool twin = false;
      for (const Glyph& v : e) twin |= v.colour == 0 && v.s == h.s && v.x == h.x && v.y == h.y;
      (twin ? shown_over_hidden : still_hidden) += 1;
    }
    EXPECT_GT(still_hidden, 0);
    EXPECT_GT(shown_over_hidden, 0);
  }
}

// Page ⑦: the worked-out fraction goes on along the first fraction's line, 10 higher.
TEST(Unit5ExamplePages, RationalRootsSecondFractionContinuesTheLine) {
  platform::Headless P{kRational};
  testing::run_page(show_rational_roots_example_page, P, 3);
  const std::vector<Bar> bars = visible_bars(P);
  ASSERT_GE(bars.size(), 2u);
  EXPECT_EQ(bars[0].x1, 147);
  EXPECT_EQ(bars[0].y, 295);
  EXPECT_EQ(bars[1].x1, bars[0].x2 + 59);  // " =" after the numerator's end
  EXPECT_EQ(bars[1].y, 285);
}

// Page ⑪: the given equation and its expansion in the left column, the collected and the
// standard form at x 528; the summary at (88, 590).
TEST(Unit5ExamplePages, WorkedProblemOneUsesTwoColumns) {
  platform::Headless P{kWorked1 + "1\r"};
  testing::run_page(show_worked_problem1_page, P, 3);
  struct Start {
    float x, y;
    int colour;
  };
  for (const Start& s : {Start{88, 100, 3}, Start{88, 150, 0}, Start{528, 100, 0},
                         Start{528, 150, 3}, Start{88, 210, 0}, Start{88, 590, 5}}) {
    SCOPED_TRACE(::testing::Message() << s.x << ", " << s.y);
    bool found = false;
    for (const Glyph& g : testing::page_glyphs(P))
      found |= g.y >= s.y - 22 && g.y <= s.y && g.x >= s.x && g.x < s.x + 30 && g.colour == s.colour;
    EXPECT_TRUE(found);
  }
}

TEST(Unit5ExamplePages, RationalRowsWithTheirRootsInLowestTerms) {
  struct Row {
    float d, root, plus, minus, two_a;
    const char* first;
    const char* second;
  };
  const Row rows[] = {
      {49, 7, 8, -6, 2, "4", "-3"},         {64, 8, 12, -4, 8, "ﾀ3/2ﾀ", "-ﾀ1/2ﾀ"},
      {9, 3, -4, -10, 10, "-ﾀ2/5ﾀ", "-1"},  {25, 5, -2, -12, 6, "-ﾀ1/3ﾀ", "-2"},
      {49, 7, 2, -12, 4, "ﾀ1/2ﾀ", "-3"},    {81, 9, 4, -14, 4, "1", "-ﾀ7/2ﾀ"},
      {9, 3, 10, 4, 10, "1", "ﾀ2/5ﾀ"},      {16, 4, -4, -12, 6, "-ﾀ2/3ﾀ", "-2"},
      {4, 2, 10, 6, 6, "ﾀ5/3ﾀ", "1"},       {25, 5, 6, -4, 6, "1", "-ﾀ2/3ﾀ"},
  };
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& r = rows[no - 1];
    const RationalProblem p = rational_problem(no);
    EXPECT_EQ(p.f.d, r.d);
    EXPECT_EQ(p.root, r.root);
    EXPECT_EQ(p.plus, r.plus);
    EXPECT_EQ(p.minus, r.minus);
    EXPECT_EQ(p.f.two_a, r.two_a);
    const RationalRoots roots = reduced_roots(p);
    EXPECT_EQ(roots.plus, r.first);
    EXPECT_EQ(roots.minus, r.second);
  }
  // Row 2's worked example substitutes b = -4 in parentheses.
  const FormulaTexts t = formula_texts(rational_problem(2).f);
  EXPECT_EQ(t.equation, "4x^2-4x-3=0");
  EXPECT_EQ(t.substituted.whole(), "ﾀ-(-4)@!(-4)^2-4*4*(-3)ﾝ/2*4ﾀ");
  EXPECT_EQ(t.evaluated.whole(), "ﾀ4@!16+48ﾝ/8ﾀ");
}

// --- every seed ---------------------------------------------------------------------------


// The glyphs a text draws: its markup taken out, as the page's log holds them.
std::string glyphs_of(const std::string& text) {
  platform::Headless P;
  shell::Lesson L{P};
  shell::text_step(L, 0, 100, 0, text);
  return testing::drawn(P);
}

// A coefficient text of the equation line: "" is 1, "-" is -1, "+" is 1.
float coefficient(const std::string& s) {
  if (s.empty() || s == "+") return 1;
  if (s == "-") return -1;
  return std::stof(s);
}

// a, b, c of "ax^2+bx+c=0" as drawn.
bool parse_equation(const std::string& e, float& a, float& b, float& c) {
  static const std::regex form(R"(^(-?\d*)x\^2([+-]\d*)x([+-]\d+)=0$)");
  std::smatch m;
  if (!std::regex_match(e, m, form)) return false;
  a = coefficient(m[1]);
  b = coefficient(m[2]);
  c = std::stof(m[3]);
  return true;
}

// A reduced root: "4", "-3", "ﾀ3/2ﾀ", "-ﾀ1/2ﾀ".
float reduced_value(const std::string& s) {
  static const std::regex form("^(-?)(?:(\\d+)|ﾀ(\\d+)/(\\d+)ﾀ)$");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(s, m, form)) << s;
  if (m.empty()) return NAN;
  const float sign = m[1].length() ? -1.f : 1.f;
  if (m[2].matched) return sign * std::stof(m[2]);
  return sign * std::stof(m[3]) / std::stof(m[4]);
}

bool solves(float a, float b, float c, float x) {
  return std::fabs(a * x * x + b * x + c) < 1e-3f * (std::fabs(a * x * x) + std::fabs(c) + 1);
}

TEST(Unit5ExamplePages, EverySeedRationalRootsAreReducedRootsOfTheDrawnEquation) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{kRational + "1\r"};
    shell::Lesson L{P};
    ASSERT_TRUE(testing::run_page(show_rational_roots_example_page, L, seed));
    ASSERT_TRUE(testing::all_coordinates_finite(P));
    const RationalProblem p =
        testing::nth_problem(seed, 1, [](shell::Lesson& D) { return rational_problem(draw_row_number(D)); });
    const std::string equation = formula_texts(p.f).equation;
    EXPECT_NE(testing::drawn(P).find(glyphs_of(equation)), std::string::npos) << equation;
    float a = 0, b = 0, c = 0;
    ASSERT_TRUE(parse_equation(equation, a, b, c)) << equation;
    EXPECT_EQ(a, p.f.a);
    EXPECT_EQ(b, p.f.b);
    EXPECT_EQ(c, p.f.c);
    const RationalRoots roots = reduced_roots(p);
    EXPECT_NE(testing::drawn(P).find(glyphs_of("x=" + roots.plus + "," + roots.minus)), std::string::npos);
    const float r1 = reduced_value(roots.plus), r2 = reduced_value(roots.minus);
    EXPECT_TRUE(solves(a, b, c, r1)) << roots.plus;
    EXPECT_TRUE(solves(a, b, c, r2)) << roots.minus;
    EXPECT_GT(r1, r2) << "the root with + comes first";
    // Lowest terms: no fraction whose parts share a factor.
    for (const std::string& root : {roots.plus, roots.minus}) {
      static const std::regex fraction("ﾀ(\\d+)/(\\d+)ﾀ");
      std::smatch m;
      if (std::regex_search(root, m, fraction)) {
        EXPECT_EQ(std::gcd(std::stoi(m[1]), std::stoi(m[2])), 1) << root;
      }
    }
  }
}

// The problem the page drew: its equation and its result line on the page, the result
// (p ± q√r)/d, both roots solving the equation, with the common factor cancelled (p, q and d
// share none).
void expect_even_b_result(const platform::Headless& P, const EvenBProblem& problem) {
  const std::string equation = formula_texts(problem.f).equation;
  EXPECT_NE(testing::drawn(P).find(glyphs_of(equation)), std::string::npos) << equation;
  float a = 0, b = 0, c = 0;
  ASSERT_TRUE(parse_equation(equation, a, b, c)) << equation;
  EXPECT_EQ(a, problem.f.a);
  EXPECT_EQ(b, problem.f.b);
  EXPECT_EQ(c, problem.f.c);
  const std::string result = even_b_lines(problem).result;
  EXPECT_NE(testing::drawn(P).find(glyphs_of(result)), std::string::npos) << result;
  static const std::regex form(R"(^=(?:ﾀ)?(-?\d+)@(\d*)!(\d+)ﾝ(?:/(\d+)ﾀ)?$)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(result, m, form)) << result;
  const int p = std::stoi(m[1]);
  const int q = m[2].length() ? std::stoi(m[2]) : 1;
  const int d = m[4].matched ? std::stoi(m[4]) : 1;
  const float root = q * std::sqrt(std::stof(m[3]));
  EXPECT_TRUE(solves(a, b, c, (p + root) / d)) << result;
  EXPECT_TRUE(solves(a, b, c, (p - root) / d)) << result;
  EXPECT_EQ(std::gcd(std::gcd(std::abs(p), q), d), 1) << result;
}

TEST(Unit5ExamplePages, EverySeedExampleThreeSolvesTheDrawnEquation) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{kExample3 + "1\r"};
    shell::Lesson L{P};
    ASSERT_TRUE(testing::run_page(show_example3_page, L, seed));
    ASSERT_TRUE(testing::all_coordinates_finite(P));
    expect_even_b_result(P, testing::nth_problem(seed, 1, pick_even_b_problem));
  }
}

TEST(Unit5ExamplePages, EverySeedWorkedProblemOneRearrangesAndSolves) {
  static const std::regex given(R"(^(-?\d*)x\(x(-\d)\)=(-?\d*)x([+-]\d+)$)");
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{kWorked1 + "1\rk"};
    shell::Lesson L{P};
    ASSERT_TRUE(testing::run_page(show_worked_problem1_page, L, seed));
    ASSERT_TRUE(testing::all_coordinates_finite(P));
    const EvenBProblem problem = testing::nth_problem(seed, 1, make_rearranged_equation);
    expect_even_b_result(P, problem);
    // a·x(x+m) = px+q is ax^2+bx+c=0: am - p = b and -q = c, with m from -1 to -5.
    const std::string g = even_b_lines(problem).given;
    EXPECT_NE(testing::drawn(P).find(glyphs_of(g)), std::string::npos) << g;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(g, m, given)) << g;
    const float a = coefficient(m[1]), shift = std::stof(m[2]), p = coefficient(m[3]), q = std::stof(m[4]);
    EXPECT_GE(shift, -5);
    EXPECT_LE(shift, -1);
    EXPECT_EQ(a, problem.f.a);
    EXPECT_NE(p, 0) << g;  // a pair with am = b is drawn again, never shown
    EXPECT_EQ(a * shift - p, problem.f.b) << g;
    EXPECT_EQ(-q, problem.f.c) << g;
  }
}

}  // namespace
}  // namespace pelimar
