/*
 * Lays out the opening of an example problem through the lesson's shared cursor: XI1 and YI1 fix
 * the line, and XI2 carries the end of one text to the next. Each problem resets the line, then
 * goes through equation, substitution and reveal.
 */
#include "pelimar/unit5/formula_substitution.h"

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"

namespace pelimar {

void show_example_heading(shell::Lesson& L, std::string_view title) {
  shell::wipe_page(L, shell::kWholePage);
  L.XI1 = 132;
  L.YI1 = 30;
  shell::text_step(L, L.XI1 - 88, L.YI1, 0, title);
}

void show_formula_substitution(shell::Lesson& L, const FormulaTexts& t) {
  shell::text_step(L, L.XI1, L.YI1 + 70, 0, "解の公式に");
  const char* labels[] = {"a=", ",b=", ",c="};
  const std::string* values[] = {&t.a, &t.b, &t.c};
  for (int i = 0; i < 3; ++i) {
    shell::text_step(L, L.XI2, L.YI1, 3, labels[i]);
    shell::wait_for_key(L);
    shell::text_step(L, L.XI2, L.YI1, 3, *values[i]);
  }
  shell::text_step(L, L.XI2, L.YI1, 0, "を代入して");
  shell::wait_for_key(L);

  // From YI1 = 100 the steps of 70 and 100 put this line at y 270; XI2 then marks where the
  // fraction begins.
  shell::text_step(L, L.XI1, L.YI1 + 100, 0, "x=");
  const FormulaFraction& f = t.substituted;
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);
  shell::wait_for_key(L);
}

void show_equation_and_substitution(shell::Lesson& L, const FormulaTexts& t, float equation_x) {
  L.XI1 = 88;
  L.YI1 = 100;
  shell::wipe_from_line(L);
  shell::text_step(L, equation_x, L.YI1, 3, " " + t.equation);
  shell::wait_for_key(L);
  show_formula_substitution(L, t);
}

}  // namespace pelimar
