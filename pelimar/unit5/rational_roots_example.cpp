// Unit 5 page ⑦ "例２": random equations whose discriminant is a perfect square, solved by
// the formula a step per key; ± splits into the two roots, each reduced to lowest terms.
#include "shell/numbers/fraction.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/numbers/square_root.h"
#include "pelimar/unit5/formula_problem.h"
#include "pelimar/unit5/formula_substitution.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

// Every discriminant is a square of at least 4; -b and √D have the same parity, so both
// numerators are even, and no root is 0.
const FormulaTable kRationalProblems = {{
    {1, -1, -12},
    {4, -4, -3},
    {5, 7, 2},
    {3, 7, 2},
    {2, 5, -3},
    {2, 5, -7},
    {5, -7, 2},
    {3, 8, 4},
    {3, -8, 5},
    {3, -1, -2},
}};

}  // namespace

RationalProblem rational_problem(int no) {
  RationalProblem p;
  p.f = formula_row(kRationalProblems, no);
  p.root = shell::simplify_square_root(p.f.d).k;
  p.plus = p.f.minus_b + p.root;
  p.minus = p.f.minus_b - p.root;
  return p;
}

RationalRoots reduced_roots(const RationalProblem& p) {
  return {.plus = shell::reduced_fraction(p.plus, p.f.two_a),
          .minus = shell::reduced_fraction(p.minus, p.f.two_a)};
}

namespace {

void show_problem(shell::Lesson& L) {
  const RationalProblem p = rational_problem(draw_row_number(L));
  const FormulaTexts t = formula_texts(p.f);
  show_equation_and_substitution(L, t, 44);

  // The worked-out fraction goes on along the line, at the revealed numerator's y.
  shell::text_step(L, L.XI2, L.YI1, 0, " =");
  const FormulaFraction& f = t.evaluated;
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);
  shell::wait_for_key(L);

  const std::string& minus_b = t.minus_b;
  const std::string root = shell::number_text(p.root);
  const std::string& two_a = t.two_a;
  shell::text_step(L, L.XI1, L.YI1 + 120, 0, " =ﾀ" + minus_b + "@!" + t.d + "ﾝ/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 0, " =ﾀ" + minus_b + "@" + root + "/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 3,
                   "=ﾀ" + minus_b + "+" + root + "/" + two_a + "ﾀ,ﾀ" + minus_b + "-" + root + "/" +
                       two_a + "ﾀ");
  shell::wait_for_key(L);
  const std::string plus = shell::number_text(p.plus), minus = shell::number_text(p.minus);
  shell::text_step(L, L.XI1, L.YI1 + 110, 0, " =ﾀ" + plus + "/" + two_a + "ﾀ,ﾀ" + minus + "/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  // The answer keeps XI2 where the unreduced roots ended.
  const RationalRoots roots = reduced_roots(p);
  shell::text_step_cursor_kept(L, L.XI2 + 120, L.YI1, 5, "x=" + roots.plus + "," + roots.minus);
  L.YI1 = L.Y;
}

}  // namespace

void show_rational_roots_example_page(shell::Lesson& L) {
  show_example_heading(L, "例2 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L); });
  shell::textbook_note(L, L.XI1, L.YI1 + 70, 7, "教科書P73 問2　をしなさい。");
}

}  // namespace pelimar
