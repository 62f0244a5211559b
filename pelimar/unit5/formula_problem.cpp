/*
 * Takes a table row through two stages: first the numbers of the quadratic formula, then the
 * marked-up strings pages draw. Only the row draw uses the lesson; the rest depends on its
 * arguments alone.
 */
#include "pelimar/unit5/formula_problem.h"

#include "shell/numbers/number_strings.h"
#include "pelimar/unit5/coefficient_texts.h"

namespace pelimar {

// Each row has a positive, non-square b^2-4ac, from 5 to 65, so the roots are real and irrational.
const FormulaTable kFormulaProblems = {{
    {3, -5, -1},
    {1, -7, -4},
    {5, 9, 1},
    {2, -3, -1},
    {1, -1, -1},
    {1, -9, 6},
    {1, 1, -1},
    {1, 9, 16},
    {2, 7, 1},
    {2, -3, -1},
}};

FormulaProblem formula_row(const FormulaTable& table, int no) {
  // Rows count from 1, so `no` must be within 1 to 10.
  const FormulaRow& r = table[static_cast<std::size_t>(no - 1)];
  FormulaProblem p;
  p.a = r.a;
  p.b = r.b;
  p.c = r.c;
  p.two_a = 2 * p.a;
  p.minus_b = -p.b;
  p.b_squared = p.b * p.b;
  // The sign stays in the value: row 1 gives -12*-1 = 12, so d = 25+12 = 37.
  p.minus_4ac = (-4 * p.a) * p.c;
  p.d = p.b_squared + p.minus_4ac;
  return p;
}

int draw_row_number(shell::Lesson& L) { return L.RND.draw(10, 1); }

FormulaProblem pick_formula_problem(shell::Lesson& L) { return formula_row(kFormulaProblems, draw_row_number(L)); }

std::string FormulaFraction::whole() const { return "ﾀ" + head + radicand + "/" + denominator + "ﾀ"; }

FormulaTexts formula_texts(const FormulaProblem& p) {
  using shell::number_text;
  FormulaTexts t;
  t.a = number_text(p.a);
  t.b = number_text(p.b);
  t.c = number_text(p.c);
  t.equation = leading_coefficient(p.a) + "x^2" + following_coefficient(p.b) + "x" + following_term(p.c) + "=0";
  t.put_a = substituted_value(p.a);
  t.put_b = substituted_value(p.b);
  t.put_c = substituted_value(p.c);
  t.two_a = number_text(p.two_a);
  t.minus_b = number_text(p.minus_b);
  t.d = number_text(p.d);
  // The leading minus is literal, hence b's parentheses: -5 gives "-(-5)@!".
  t.substituted = {"-" + t.put_b + "@!", t.put_b + "^2-4*" + t.put_a + "*" + t.put_c + "ﾝ", "2*" + t.put_a};
  t.evaluated = {t.minus_b + "@!", number_text(p.b_squared) + following_term(p.minus_4ac) + "ﾝ", t.two_a};
  return t;
}

}  // namespace pelimar
