// The formula problems of unit 5's drills: the table's rows with their derived values and
// texts, and the printing edit of the number texts.
#include "pelimar/unit5/formula_problem.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "shell/numbers/number_strings.h"
#include "pelimar/unit5/coefficient_texts.h"

namespace pelimar {
namespace {

std::string text_of(float v) { return std::to_string(static_cast<int>(v)); }

TEST(FormulaProblem, RowsWithTheirValuesAndTexts) {
  struct Row {
    float two_a, minus_b, b2, minus_4ac, d;
    const char* t1;  // texts after the edit
    const char* t2;
    const char* t3;
    const char* equation;
    const char* t4;
    const char* t5;
    const char* t6;
    const char* t10;
    const char* plain;  // F_s(1..3) joined by ","
  };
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
  platform::Headless P;
  shell::Lesson L{P};
  for (int no = 1; no <= 10; ++no) {
    SCOPED_TRACE(no);
    const Row& r = rows[no - 1];
    set_formula_row(L, kFormulaProblems, no);
    shell::fill_number_strings(L);
    format_coefficient_texts(L);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(L.T(i), L.F(i));
      EXPECT_EQ(L.T(3 + i), L.F(i));
    }
    EXPECT_EQ(L.T(7), r.two_a);
    EXPECT_EQ(L.T(8), r.minus_b);
    EXPECT_EQ(L.T(9), r.b2);
    EXPECT_EQ(L.T(10), r.minus_4ac);
    EXPECT_EQ(L.T(11), r.d);
    EXPECT_EQ(L.T_s(1), r.t1);
    EXPECT_EQ(L.T_s(2), r.t2);
    EXPECT_EQ(L.T_s(3), r.t3);
    EXPECT_EQ(L.T_s(1) + "x^2" + L.T_s(2) + "x" + L.T_s(3) + "=0", r.equation);
    EXPECT_EQ(L.T_s(4), r.t4);
    EXPECT_EQ(L.T_s(5), r.t5);
    EXPECT_EQ(L.T_s(6), r.t6);
    EXPECT_EQ(L.T_s(10), r.t10);
    EXPECT_EQ(L.F_s(1) + "," + L.F_s(2) + "," + L.F_s(3), r.plain);
    // Left plain: 2a, -b, b^2 and the discriminant.
    EXPECT_EQ(L.T_s(7) + "," + L.T_s(8) + "," + L.T_s(9) + "," + L.T_s(11),
              text_of(r.two_a) + "," + text_of(r.minus_b) +
                  "," + text_of(r.b2) + "," + text_of(r.d));
  }
}

TEST(FormulaProblem, EditTestsTheNumberAndKeepsZero) {
  // T(1), T(2), T(3), T(4..6) = one value, T(10); the texts after the edit.
  struct Case {
    float v;
    const char* leading;   // T_s(1): a coefficient that opens the line
    const char* second;    // T_s(2): a coefficient after another term
    const char* constant;  // T_s(3)
    const char* put_in;    // T_s(4), T_s(5), T_s(6): substituted into the formula
    const char* sum_term;  // T_s(10): -4ac after b^2
  };
  const Case cases[] = {
      {1, "", "+", "+1", "1", "+1"},
      {-1, "-", "-", "-1", "(-1)", "-1"},
      {2, "2", "+2", "+2", "2", "+2"},
      {-12, "-12", "-12", "-12", "(-12)", "-12"},
      {0, "0", "0", "0", "0", "0"},
  };
  platform::Headless P;
  shell::Lesson L{P};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    for (int i : {1, 2, 3, 4, 5, 6, 10}) L.T(i) = c.v;
    shell::fill_number_strings(L);
    format_coefficient_texts(L);
    EXPECT_EQ(L.T_s(1), c.leading);
    EXPECT_EQ(L.T_s(2), c.second);
    EXPECT_EQ(L.T_s(3), c.constant);
    for (int i : {4, 5, 6}) EXPECT_EQ(L.T_s(i), c.put_in);
    EXPECT_EQ(L.T_s(10), c.sum_term);
    EXPECT_EQ(L.T_s(7), text_of(L.T(7))) << "no other text is edited";
  }
}

TEST(FormulaProblem, EditRunsOnlyItsRows) {
  // Rows 1 to 3 edit the equation's texts and leave the substituted ones plain.
  platform::Headless P;
  shell::Lesson L{P};
  for (int i : {1, 2, 3, 4, 5, 6, 10}) L.T(i) = -1;
  shell::fill_number_strings(L);
  format_coefficient_texts(L, 3);
  EXPECT_EQ(L.T_s(1), "-");
  EXPECT_EQ(L.T_s(5), "-1");
  EXPECT_EQ(L.T_s(10), "-1");
}

TEST(FormulaProblem, PickDrawsATableRow) {
  platform::Headless P;
  shell::Lesson L{P};
  L.RND.seed_with(5);
  bool seen[11] = {};
  for (int n = 0; n < 200; ++n) {
    const int no = pick_formula_problem(L);
    ASSERT_GE(no, 1);
    ASSERT_LE(no, 10);
    seen[no] = true;
    const FormulaRow& r = kFormulaProblems[static_cast<std::size_t>(no - 1)];
    EXPECT_EQ(L.F(1), r.a);
    EXPECT_EQ(L.F(2), r.b);
    EXPECT_EQ(L.F(3), r.c);
    EXPECT_EQ(L.F(20 + no), r.b) << "the table stays written";
  }
  for (int no = 1; no <= 10; ++no) EXPECT_TRUE(seen[no]) << no;
}

}  // namespace
}  // namespace pelimar
