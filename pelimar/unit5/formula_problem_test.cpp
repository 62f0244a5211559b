// The formula problems of unit 5's drills: the table's rows with their derived values and
// texts, and the printing edit of the number texts.
#include "pelimar/unit5/formula_problem.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "shell/numbers/number_strings.h"
#include "pelimar/unit5/coefficient_texts.h"

namespace pelimar {
namespace {

// Checks the quadratic formula's numbers and texts against literal expected values. The first test
// takes the ten table rows through formula_row and formula_texts, the second feeds single values
// such as 1, -1 and 0 to the coefficient edits, and the third compares random picks with a second
// generator on the same seed. Numbers become text here by truncation to int, so the expected
// values have to be whole.
std::string text_of(float v) { return std::to_string(static_cast<int>(v)); }

TEST(FormulaProblem, RowsWithTheirValuesAndTexts) {
  struct Row {
    float two_a, minus_b, b2, minus_4ac, d;
    const char* t1;  // the equation's a, b, c
    const char* t2;
    const char* t3;
    const char* equation;
    const char* t4;  // a, b, c substituted into the formula
    const char* t5;
    const char* t6;
    const char* t10;    // -4ac after b^2
    const char* plain;  // a, b, c plain, joined by ","
  };
  // Order matters, since the loop pairs entry no - 1 with table row no. The first entry has a = 3,
  // b = -5, c = -1, so 2a = 6, b^2 = 25, -4ac = -4*3*(-1) = 12 and D = 25 + 12 = 37.
  const Row rows[] = {
      {6, 5, 25, 12, 37, "3", "-5", "-1", "3x^2-5x-1=0", "3", "(-5)", "(-1)", "+12", "3,-5,-1"},
      {2, 7, 49, 16, 65, "", "-7", "-4", "x^2-7x-4=0", "1", "(-7)", "(-4)", "+16", "1,-7,-4"},
      {10, -9, 81, -20, 61, "5", "+9", "+1", "5x^2+9x+1=0", "5", "9", "1", "-20", "5,9,1"},
      {4, 3, 9, 8, 17, "2", "-3", "-1", "2x^2-3x-1=0", "2", "(-3)", "(-1)", "+8", "2,-3,-1"},
      {2, 1, 1, 4, 5, "", "-", "-1", "x^2-x-1=0", "1", "(-1)", "(-1)", "+4", "1,-1,-1"},
      {2, 9, 81, -24, 57, "", "-9", "+6", "x^2-9x+6=0", "1", "(-9)", "6", "-24", "1,-9,6"},
      {2, -1, 1, 4, 5, "", "+", "-1", "x^2+x-1=0", "1", "1", "(-1)", "+4", "1,1,-1"},
      {2, -9, 81, -64, 17, "", "+9", "+16", "x^2+9x+16=0", "1", "9", "16", "-64", "1,9,16"},
      {4, -7, 49, -8, 41, "2", "+7", "+1", "2x^2+7x+1=0", "2", "7", "1", "-8", "2,7,1"},
      {4, 3, 9, 8, 17, "2", "-3", "-1", "2x^2-3x-1=0", "2", "(-3)", "(-1)", "+8", "2,-3,-1"},
  };
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& r = rows[no - 1];
    const FormulaProblem p = formula_row(kFormulaProblems, no);
    const FormulaRow& row = kFormulaProblems[static_cast<std::size_t>(no - 1)];
    EXPECT_EQ(p.a, row.a);
    EXPECT_EQ(p.b, row.b);
    EXPECT_EQ(p.c, row.c);
    EXPECT_EQ(p.two_a, r.two_a);
    EXPECT_EQ(p.minus_b, r.minus_b);
    EXPECT_EQ(p.b_squared, r.b2);
    EXPECT_EQ(p.minus_4ac, r.minus_4ac);
    EXPECT_EQ(p.d, r.d);
    const FormulaTexts t = formula_texts(p);
    EXPECT_EQ(leading_coefficient(p.a), r.t1);
    EXPECT_EQ(following_coefficient(p.b), r.t2);
    EXPECT_EQ(following_term(p.c), r.t3);
    EXPECT_EQ(t.equation, r.equation);
    EXPECT_EQ(t.put_a, r.t4);
    EXPECT_EQ(t.put_b, r.t5);
    EXPECT_EQ(t.put_c, r.t6);
    // -4ac stands after b^2 under the root, so it needs its sign even when positive: 25 is
    // followed by +12.
    EXPECT_EQ(following_term(p.minus_4ac), r.t10);
    EXPECT_EQ(t.a + "," + t.b + "," + t.c, r.plain);
    // Left plain: 2a, -b and the discriminant.
    EXPECT_EQ(t.two_a + "," + t.minus_b + "," + t.d,
              text_of(r.two_a) + "," + text_of(r.minus_b) + "," + text_of(r.d));
    // For the first row this spells ﾀ5@!25+12ﾝ/6ﾀ; t10 brings its own sign, so none is added
    // between.
    EXPECT_EQ(t.evaluated.whole(),
              "ﾀ" + text_of(r.minus_b) + "@!" + text_of(r.b2) + r.t10 + "ﾝ/" + text_of(r.two_a) + "ﾀ");
    // The std::string is needed because two char pointers cannot be added. The first row gives
    // ﾀ-(-5)@!(-5)^2-4*3*(-1)ﾝ/2*3ﾀ.
    EXPECT_EQ(t.substituted.whole(),
              std::string("ﾀ-") + r.t5 + "@!" + r.t5 + "^2-4*" + r.t4 + "*" + r.t6 + "ﾝ/2*" + r.t4 + "ﾀ");
  }
}

TEST(FormulaProblem, EditTestsTheNumberAndKeepsZero) {
  // One value as each place in the lines edits it.
  struct Case {
    float v;
    const char* leading;   // a coefficient that opens the line
    const char* second;    // a coefficient after another term
    const char* constant;  // the equation's constant
    const char* put_in;    // substituted into the formula
    const char* sum_term;  // -4ac after b^2
  };
  // 1 and -1 lose their digit as coefficients but keep it as a constant or in the formula; 0 takes
  // neither sign nor parentheses.
  const Case cases[] = {
      {1, "", "+", "+1", "1", "+1"},
      {-1, "-", "-", "-1", "(-1)", "-1"},
      {2, "2", "+2", "+2", "2", "+2"},
      {-12, "-12", "-12", "-12", "(-12)", "-12"},
      {0, "0", "0", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(leading_coefficient(c.v), c.leading);
    EXPECT_EQ(following_coefficient(c.v), c.second);
    EXPECT_EQ(following_term(c.v), c.constant);
    EXPECT_EQ(substituted_value(c.v), c.put_in);
    EXPECT_EQ(following_term(c.v), c.sum_term);
    EXPECT_EQ(shell::number_text(c.v), text_of(c.v)) << "the plain text keeps its digit";
  }
}

TEST(FormulaProblem, PickDrawsATableRow) {
  platform::Headless P;
  shell::Lesson L{P};
  L.RND.seed_with(5);
  rt::Random R(5);
  // Eleven entries let row numbers 1 to 10 index directly; entry 0 stays unused.
  bool seen[11] = {};
  for (int n = 0; n < 200; ++n) {
    // R has to draw once for each pick so that both generators stay in step; a pick with more or
    // fewer draws would shift the later rows.
    const int no = R.draw(10, 1);
    seen[no] = true;
    const FormulaProblem p = pick_formula_problem(L);
    const FormulaRow& r = kFormulaProblems[static_cast<std::size_t>(no - 1)];
    EXPECT_EQ(p.a, r.a);
    EXPECT_EQ(p.b, r.b);
    EXPECT_EQ(p.c, r.c);
  }
  EXPECT_EQ(L.RND.next(), R.next()) << "one draw a problem";
  for (int no = 1; no <= 10; ++no) EXPECT_TRUE(seen[no]) << no;
}

}  // namespace
}  // namespace pelimar
