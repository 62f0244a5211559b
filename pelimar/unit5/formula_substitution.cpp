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

std::string FormulaFraction::whole() const { return "ﾀ" + head + radicand + "/" + denominator + "ﾀ"; }

std::string equation_text(const shell::Lesson& L) {
  return L.T_s(1) + "x^2" + L.T_s(2) + "x" + L.T_s(3) + "=0";
}

FormulaFraction substituted_fraction(const shell::Lesson& L) {
  return {"-" + L.T_s(5) + "@!", L.T_s(5) + "^2-4*" + L.T_s(4) + "*" + L.T_s(6) + "ﾝ", "2*" + L.T_s(4)};
}

FormulaFraction evaluated_fraction(const shell::Lesson& L) {
  return {L.T_s(8) + "@!", L.T_s(9) + L.T_s(10) + "ﾝ", L.T_s(7)};
}

void show_formula_substitution(shell::Lesson& L) {
  shell::text_step(L, L.XI1, L.YI1 + 70, 0, "解の公式に");
  const char* labels[] = {"a=", ",b=", ",c="};
  for (int i = 1; i <= 3; ++i) {
    shell::text_step(L, L.XI2, L.YI1, 3, labels[i - 1]);
    shell::wait_for_key(L);
    shell::text_step(L, L.XI2, L.YI1, 3, L.F_s(i));
  }
  shell::text_step(L, L.XI2, L.YI1, 0, "を代入して");
  shell::wait_for_key(L);

  shell::text_step(L, L.XI1, L.YI1 + 100, 0, "x=");
  const FormulaFraction f = substituted_fraction(L);
  hidden_fraction_reveal(L, f.head, f.radicand, f.denominator);
  shell::wait_for_key(L);
}

void show_equation_and_substitution(shell::Lesson& L, float equation_x) {
  L.XI1 = 88;
  L.YI1 = 100;
  shell::wipe_from_line(L);
  shell::text_step(L, equation_x, L.YI1, 3, " " + equation_text(L));
  shell::wait_for_key(L);
  show_formula_substitution(L);
}

}  // namespace pelimar
