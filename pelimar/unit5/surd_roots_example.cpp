// Unit 5 page ⑤ "例１": random equations solved by the formula, a step per key. The two
// fractions are laid out hidden and revealed part by part; where the discriminant holds a
// square factor, a last line takes it out of the root.
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/square_root.h"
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

}  // namespace

FormulaProblem surd_problem(int no) { return formula_row(kSurdProblems, no); }

namespace {

void show_problem(shell::Lesson& L) {
  const FormulaProblem p = surd_problem(draw_row_number(L));
  const FormulaTexts t = formula_texts(p);
  // The root of the discriminant taken apart as k√r.
  const shell::SquareRoot root = shell::simplify_square_root(p.d);
  show_equation_and_substitution(L, t, 44);
  shell::text_step(L, L.XI1, L.YI1 + 100, 0, "=");
  const FormulaFraction& f = t.evaluated;
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);

  // -b ± √D over 2a: the answer where D has no square factor, else the root simplified next.
  shell::wait_for_key(L);
  const bool simplified = root.k == 1;
  shell::text_step_cursor_kept(L, L.XI1, L.YI1 + 100, simplified ? 5 : 0,
                               "=ﾀ" + t.minus_b + "@!" + t.d + "ﾝ/" + t.two_a + "ﾀ");
  L.YI1 = L.Y;
  if (simplified) return;
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1, L.YI1 + 100, 5,
                   "=ﾀ" + t.minus_b + "@" + shell::number_text(root.k) + "!" + shell::number_text(root.r) + "ﾝ/" +
                       t.two_a + "ﾀ");
}

}  // namespace

void show_surd_roots_example_page(shell::Lesson& L) {
  show_example_heading(L, "例1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L); });
  shell::text_step(L, 704, 510, 3, "教科書P73");
  shell::text_step(L, 704, 570, 3, "問１　をしなさい。");
}

}  // namespace pelimar
