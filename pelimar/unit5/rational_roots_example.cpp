// Unit 5 page ⑦ "例２": random equations whose discriminant is a perfect square, solved by
// the formula a step per key; ± splits into the two roots, each reduced to lowest terms.
#include "shell/numbers/fraction.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/numbers/square_root.h"
#include "pelimar/unit5/coefficient_texts.h"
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

void make_rational_problem(shell::Lesson& L, int no) {
  set_formula_row(L, kRationalProblems, no);
  L.T(12) = shell::simplify_square_root(L.T(11)).k;
  L.T(14) = L.T(8) + L.T(12);
  L.T(15) = L.T(8) - L.T(12);
  shell::fill_number_strings(L);
  format_coefficient_texts(L);
}

RationalRoots reduced_roots(const shell::Lesson& L) {
  return {.plus = shell::reduced_fraction(L.T(14), L.T(7)), .minus = shell::reduced_fraction(L.T(15), L.T(7))};
}

namespace {

void show_problem(shell::Lesson& L) {
  make_rational_problem(L, draw_row_number(L));
  show_equation_and_substitution(L, 44);

  // The worked-out fraction goes on along the line, at the revealed numerator's y.
  shell::text_step(L, L.XI2, L.YI1, 0, " =");
  const FormulaFraction f = evaluated_fraction(L);
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);
  shell::wait_for_key(L);

  const std::string& minus_b = L.T_s(8);
  const std::string& root = L.T_s(12);
  const std::string& two_a = L.T_s(7);
  shell::text_step(L, L.XI1, L.YI1 + 120, 0, " =ﾀ" + minus_b + "@!" + L.T_s(11) + "ﾝ/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 0, " =ﾀ" + minus_b + "@" + root + "/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 3,
                   "=ﾀ" + minus_b + "+" + root + "/" + two_a + "ﾀ,ﾀ" + minus_b + "-" + root + "/" +
                       two_a + "ﾀ");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1, L.YI1 + 110, 0,
                   " =ﾀ" + L.T_s(14) + "/" + two_a + "ﾀ,ﾀ" + L.T_s(15) + "/" + two_a + "ﾀ");
  shell::wait_for_key(L);
  // The answer keeps XI2 where the unreduced roots ended.
  const RationalRoots roots = reduced_roots(L);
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
