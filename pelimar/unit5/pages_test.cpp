// Unit 5's pages: how many keys each takes, what it draws last, which sub-menu item
// opens it, and the random pages over every seed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "tools/replay/replay.h"
#include "pelimar/program.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit5/pages.h"
#include "pelimar/units.h"

namespace pelimar {
namespace {

using testing::Glyph;

using testing::PageCase;

std::string keys(int n) { return testing::repeat("k", n); }


TEST(Unit5Pages, TakeTheirKeysAndEndOnTheirLastText) {
  const PageCase cases[] = {
      // The formula copied into the left column: "x=", the denominator, then the numerator,
      // whose italic letters stand 16 above its line.
      {"公式作", show_formula_derivation_page, keys(46), "x=2a-b±b2-4ac", 5, 444},
      {"例", show_formula_example_page, keys(5), "=6-5±13", 5, 540},
      // x^2+9x+16=0: the skeleton's boxes ① to ⑤ filled with 1, 9, 9, 1, 16.
      {"穴埋 課1", show_coefficient_blanks_page, keys(3) + "1\r" + keys(8) + "1\r", "199116", 5, 442},
      // 5x^2+9x+1=0 in form 1: ｱ ｲ ｳ, then ① (a) and ② (b).
      {"穴埋 課2", show_formula_blanks_page, keys(5) + "1\r", "59159", 5, 288},
      {"例１", show_surd_roots_example_page, keys(13) + "1\r", "問１　をしなさい。", 3, 570},
      // The answer pages end on a fraction: "=", its denominator, then its numerator, 10
      // above the line. A minus sign is a stroke.
      {"問1", show_q1_answers_page, keys(2), "=21±5", 5, 450},
      {"例２", show_rational_roots_example_page, keys(17) + "1\r", "教科書P73 問2　をしなさい。", 7, 550},
      {"問２", show_q2_answers_page, keys(4), "x=1,-31", 5, 580},
      {"例３", show_example3_page, keys(16) + "1\r", "教科書P74 問3　をしなさい。", 7, 570},
      {"問３", show_q3_answers_page, keys(1), "=5-4±21", 5, 540},
      // A key after the summary, then the note.
      {"例題１", show_worked_problem1_page, keys(14) + "1\rk", "教科書P74 問4　をしなさい。", 7, 360},
      {"問４", show_q4_answers_page, keys(2), "=1,-4", 5, 410},
  };
  for (const PageCase& c : cases) testing::expect_page_takes_its_keys(c, 17);

}

// The sub-menu line, read cell by cell: one half-width blank, then thirteen items with no
// blank cell between, digits shown full-width.
TEST(Unit5Pages, SubMenuLine) {
  platform::Headless P{shell::testing::typed(kUnit5Menu.exit())};
  ASSERT_TRUE(testing::run_page(run_unit_5, P));
  const std::vector<shell::testing::StatusLine> lines = shell::testing::status_lines(P);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text,
            " ①公式作　②例　③④穴埋　⑤例１　⑥問１　⑦例２　⑧問２　⑨例３　⑩問３　⑪例題１　⑫問４　⑬終了");
}

// Through the program: main-menu item 5, then each of the sub-menu items ① to ⑫ (② typed as
// 8/4, ⑧ as 16/2) runs its page to the end, and the exit, ⑬, returns to the main menu.
TEST(Unit5Pages, SubMenuItemsOpenTheirPages) {
  struct Item {
    const char* typed;
    std::string keys;
    const char* shows;  // glyphs only its page draws
  };
  const Item items[] = {
      {"1", keys(46), "両辺をaでわると"},
      {"8/4", keys(5), "解の公式に次の数を代入して"},
      {"3", keys(3) + "1\r" + keys(8) + "1\r", "課1"},
      {"4", keys(5) + "1\r", "課2"},
      {"5", keys(14) + "1\r", "教科書P73"},
      {"6", keys(2), "問1 解答"},
      {"7", keys(17) + "1\r", "例2 次の方程式を解きなさい。"},
      {"16/2", keys(4), "問2解答"},
      {"9", keys(16) + "1\r", "例3 次の方程式を解きなさい。"},
      {"10", keys(1), "問3解答"},
      {"11", keys(14) + "1\rk", "例題1 次の方程式を解きなさい。"},
      {"12", keys(2), "問4解答"},
  };
  std::string script = "5\r";
  for (const Item& i : items) script += std::string(i.typed) + "\r" + i.keys;
  platform::Headless P{script + shell::testing::typed(kUnit5Menu.exit()) + "8\r", replay::clock_for_seed(40)};
  EXPECT_EQ(replay::run(run_pelimar, P).state, replay::State::Exit);
  std::string glyphs;
  for (const Glyph& g : testing::page_glyphs(P)) glyphs += g.s;
  for (const Item& i : items) EXPECT_NE(glyphs.find(i.shows), std::string::npos) << i.typed;
}

// Page ①: the work area is wiped after each stage (first from y 100, then from y 80), the
// general screen's side working by its own box; seven bracket pairs are tall, and none is left
// pending when the page returns.
TEST(Unit5Pages, DerivationWipesItsStagesAndDrawsItsTallBrackets) {
  platform::Headless P{keys(46)};
  ASSERT_TRUE(testing::run_page(show_formula_derivation_page, P));
  // Each as its corners x1, y1, x2, y2.
  using Corners = std::array<float, 4>;
  std::vector<Corners> wipes;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (!e.matches("fill", {{"border", 15}, {"fill", 15}}) || e.num("y1") >= 639) continue;
    wipes.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  }
  const std::vector<Corners> expected = {
      {0, 0, 1320, 1800},    {616, 100, 1936, 1900}, {616, 80, 1936, 1880}, {616, 80, 1936, 1880},
      {616, 80, 1936, 1880}, {0, 0, 1320, 1800},     {616, 100, 1936, 1900}, {88, 340, 528, 580},
      {616, 80, 1936, 1880}, {616, 80, 1936, 1880},
  };
  EXPECT_EQ(wipes, expected);

  // Tall brackets reach above the line: "(" drawn 4 high instead of 3.
  std::vector<std::array<float, 2>> tall;  // x, y
  for (const testing::LogEntry& e : testing::log_entries(P, "text")) {
    if (e.matches("text", {{"h", 3}, {"v", 4}}) && e.text == "(") tall.push_back({e.num("x"), e.num("y")});
  }
  // Numeric screen: both pairs of the completing line, the squared line; general screen: the
  // same two lines and the copy into the left column at (44, 230).
  EXPECT_EQ(tall, (std::vector<std::array<float, 2>>{
                      {776, 314}, {1004, 314}, {612, 554}, {776, 194}, {1036, 194}, {612, 434}, {40, 224}}));
}

// A number as drawn, its sign included.
std::string number(float v) { return std::to_string(static_cast<int>(v)); }
// A value substituted into the formula: parentheses around a negative one.
std::string substituted(float v) { return v < 0 ? "(" + number(v) + ")" : number(v); }
// A term after the first: its sign, then its size (a coefficient 1 is not written).
std::string term(float v, const std::string& letter) {
  const int n = static_cast<int>(std::abs(v));
  return (v < 0 ? "-" : "+") + (n == 1 && !letter.empty() ? "" : std::to_string(n)) + letter;
}

// The glyphs of one colour, joined, optionally only those after the last glyph `after`.
std::string glyphs_in(const platform::Headless& P, int colour, const std::string& after = "") {
  std::string out;
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.colour != colour) continue;
    if (!after.empty() && g.s == after) {
      out.clear();
      continue;
    }
    out += g.s;
  }
  return out;
}

// The equation as drawn, from a, b and c: a coefficient 1 is not written, each later term
// carries its sign.
std::string equation_glyphs(float a, float b, float c) {
  return (a == 1 ? "" : number(a)) + "x2" + term(b, "x") + term(c, "") + "=0";
}

int key_waits(const platform::Headless& P) {
  int n = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    n += e.matches("fill", {{"x1", 96}, {"y1", 657}, {"x2", 400}, {"y2", 693}});
  return n;
}

// Page ④ alternates its forms 1, 2, 1 (five keys, then four, then five), and each visit
// starts again with form 1.
TEST(Unit5Pages, FormulaBlanksAlternateTheirFormsFromForm1) {
  struct Case {
    const char* name;
    int visits;
    std::string keys;
    int waits;
  };
  const Case cases[] = {
      {"three problems", 1, keys(5) + "\r" + keys(4) + "0\r" + keys(5) + "1\r", 14},
      {"two visits", 2, keys(5) + "1\r" + keys(5) + "1\r", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    shell::Lesson L{P};
    for (int v = 0; v < c.visits; ++v)
      ASSERT_TRUE(testing::run_page(show_formula_blanks_page, L, 3));
    EXPECT_FALSE(P.keys_left());
    EXPECT_EQ(key_waits(P), c.waits);
  }
}

// Every seed the clock can give: one problem of page ⑤, then 1. The result drawn in colour 5
// is (-b ± k√r)/2a for the equation drawn, with k^2 r = b^2-4ac and r free of squares, and it
// solves the equation.
TEST(Unit5Pages, SurdRootsExampleSolvesItsEquationForEverySeed) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{keys(14) + "1\r"};
    shell::Lesson L{P};
    ASSERT_TRUE(testing::run_page(show_surd_roots_example_page, L, seed));
    EXPECT_TRUE(testing::all_coordinates_finite(P));
    const FormulaProblem p =
        testing::nth_problem(seed, 1, [](shell::Lesson& D) { return surd_problem(draw_row_number(D)); });
    const float a = p.a, b = p.b, c = p.c;
    std::string equation;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.colour == 3 && g.y <= 100) equation += g.s;  // the line at y 100
    }
    EXPECT_EQ(equation, equation_glyphs(a, b, c));

    const int d = static_cast<int>(b * b - 4 * a * c);
    ASSERT_GT(d, 0);
    int k = 1;
    for (int j = 2; j * j <= d; ++j) {
      if (d % (j * j) == 0) k = j;
    }
    const int r = d / (k * k);
    // The denominator, then the numerator with the sign of -b.
    EXPECT_EQ(glyphs_in(P, 5), "=" + number(2 * a) + number(-b) + "±" + (k == 1 ? "" : std::to_string(k)) +
                                   std::to_string(r));
    for (const double sign : {1.0, -1.0}) {
      const double x = (-b + sign * k * std::sqrt(static_cast<double>(r))) / (2 * a);
      EXPECT_NEAR(a * x * x + b * x + c, 0, 1e-9);
    }
    EXPECT_EQ(key_waits(P), k == 1 ? 13 : 14);
  }
}

// Every seed through one problem of each drill of pages ③ and ④: the blanks end with a, b, c
// as they are and the formula's values as substituted, for the equation drawn.
TEST(Unit5Pages, BlanksDrillsFillTheValuesOfTheirEquationForEverySeed) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    {
      platform::Headless P{keys(3) + "1\r" + keys(8) + "1\r"};
      shell::Lesson L{P};
      ASSERT_TRUE(testing::run_page(show_coefficient_blanks_page, L, seed));
      EXPECT_FALSE(P.keys_left());
      EXPECT_TRUE(testing::all_coordinates_finite(P));
      // The second drill's problem, the page's second draw.
      const FormulaProblem p = testing::nth_problem(seed, 2, pick_formula_problem);
      const float a = p.a, b = p.b, c = p.c;
      // The label's half-width blank, then the equation.
      const std::string equation = " " + equation_glyphs(a, b, c);
      EXPECT_EQ(glyphs_in(P, 3, ")").substr(0, equation.size()), equation);
      // After the last label (①, the denominator's box): ｱ ｲ ｳ, then ① to ⑤.
      EXPECT_EQ(glyphs_in(P, 5, "①"), number(a) + number(b) + number(c) + substituted(a) +
                                          substituted(b) + substituted(b) + substituted(a) +
                                          substituted(c));
    }
    {
      platform::Headless P{keys(5) + "1\r"};
      shell::Lesson L{P};
      ASSERT_TRUE(testing::run_page(show_formula_blanks_page, L, seed));
      EXPECT_FALSE(P.keys_left());
      EXPECT_TRUE(testing::all_coordinates_finite(P));
      const FormulaProblem p = testing::nth_problem(seed, 1, pick_formula_problem);
      const float a = p.a, b = p.b, c = p.c;
      // Form 1: ｱ ｲ ｳ, then ① (2a's a) and ② (-b's b).
      EXPECT_EQ(glyphs_in(P, 5, "①"),
                number(a) + number(b) + number(c) + substituted(a) + substituted(b));
    }
  }
}

}  // namespace
}  // namespace pelimar
