// Unit 5 page ⑨ "例３": random equations with an even b solved by the formula, a step per
// key. Both fractions are laid out hidden and revealed part by part; the root is simplified
// and the common factor of 2a, -b and k taken out and cancelled.
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "pelimar/unit5/formula_substitution.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"
#include "pelimar/unit5/even_b_problems.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

void show_problem(shell::Lesson& L) {
  const EvenBProblem p = pick_even_b_problem(L);
  const FormulaTexts t = formula_texts(p.f);
  show_equation_and_substitution(L, t, 88);

  // The worked-out fraction on a new line, 120 below the numerator just revealed.
  shell::text_step(L, L.XI1, L.YI1 + 120, 0, " =");
  const FormulaFraction& f = t.evaluated;
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);
  shell::wait_for_key(L);

  // The discriminant follows the bar's end at the numerator's y, 10 above the line.
  const EvenBLines l = even_b_lines(p);
  shell::text_step(L, L.XI2, L.YI1, 0, l.discriminant);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1, L.YI1 + 110, 0, " " + l.simplified);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 0, l.common_factor);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 5, l.result);
}

}  // namespace

void show_example3_page(shell::Lesson& L) {
  show_example_heading(L, "例3 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L); });
  shell::textbook_note(L, 528, 570, 7, "教科書P74 問3　をしなさい。");
}

}  // namespace pelimar
