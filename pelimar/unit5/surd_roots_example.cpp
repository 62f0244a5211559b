// Unit 5 page ⑤ "例１": random equations solved by the formula, a step per key. The two
// fractions are laid out hidden and revealed part by part; where the discriminant holds a
// square factor, a last line takes it out of the root.
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/interaction/key_wait.h"
#include "pelimar/unit5/coefficient_texts.h"
#include "pelimar/unit5/formula_problem.h"
#include "pelimar/unit5/formula_substitution.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

// No discriminant is a square; rows 6 to 10 have 45 = 3^2*5. In every row -b, k and 2a have
// no common factor.
const FormulaTable kSurdProblems = {{
    {3, -5, -1},
    {1, -7, -4},
    {5, 9, 1},
    {2, -3, -1},
    {1, -1, -1},
    {5, -5, -1},
    {1, 7, 1},
    {5, 5, -1},
    {1, -3, -9},
    {1, -7, 1},
}};

// A row's values, k and r of the root of the discriminant in T(12), T(13), and the texts.
void make_surd_problem(shell::Lesson& L, int no) {
  set_formula_row(L, kSurdProblems, no);
  simplify_discriminant_root(L);
  shell::fill_number_strings(L);
  format_coefficient_texts(L);
}

void show_problem(shell::Lesson& L) {
  make_surd_problem(L, draw_row_number(L));
  show_equation_and_substitution(L, 44);
  shell::text_step(L, L.XI1, L.YI1 + 100, 0, "=");
  const FormulaFraction f = evaluated_fraction(L);
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);

  // -b ± √D over 2a: the answer where D has no square factor, else the root simplified next.
  shell::wait_for_key(L);
  const bool simplified = L.T(12) == 1;
  shell::text_step_cursor_kept(L, L.XI1, L.YI1 + 100, simplified ? 5 : 0,
                               "=ﾀ" + L.T_s(8) + "@!" + L.T_s(11) + "ﾝ/" + L.T_s(7) + "ﾀ");
  L.YI1 = L.Y;
  if (simplified) return;
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1, L.YI1 + 100, 5,
                   "=ﾀ" + L.T_s(8) + "@" + L.T_s(12) + "!" + L.T_s(13) + "ﾝ/" + L.T_s(7) + "ﾀ");
}

}  // namespace

void show_surd_roots_example_page(shell::Lesson& L) {
  show_example_heading(L, "例1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L); });
  shell::text_step(L, 704, 510, 3, "教科書P73");
  shell::text_step(L, 704, 570, 3, "問１　をしなさい。");
}

}  // namespace pelimar
