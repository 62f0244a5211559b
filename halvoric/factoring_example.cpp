#include "halvoric/factoring_example.h"

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"

namespace halvoric {

FactoringTexts compose_factoring_example(shell::Lesson& L, int kind, FactoringNumbers n) {
  L.T(1) = n.a;
  L.T(2) = n.b;
  if (kind == 2 || kind == 3) {
    L.T(3) = 2 * n.a;
    L.T(4) = n.a * n.a;
  } else {
    L.T(3) = kind == 4 ? 0 : n.a + n.b;
    L.T(4) = n.a * n.b;
  }
  L.T(5) = -n.a;
  L.T(6) = -n.b;
  shell::fill_number_strings(L);
  L.T_s(3) = later_coefficient(L.T(3), L.T_s(3));
  for (int i : {1, 2, 4}) L.T_s(i) = later_term(L.T(i), L.T_s(i));

  const std::string x = "x";
  FactoringTexts t;
  switch (kind) {
    case 4:
      t.equation = x + "^2" + L.T_s(4) + "=0";
      break;
    case 5: {
      // T_s(2) already carries its "+"; only 1 and -1 lose their digit.
      const std::string b = L.T(2) == 1 ? "+" : L.T(2) == -1 ? "-" : L.T_s(2);
      t.equation = x + "^2" + b + x + "=0";
      break;
    }
    default:
      t.equation = x + "^2" + L.T_s(3) + x + L.T_s(4) + "=0";
  }
  switch (kind) {
    case 2:
    case 3:
      t.factored = "(" + x + L.T_s(1) + ")^2=0";
      t.zero_product = x + L.T_s(1) + "=0";
      t.roots = x + "=" + L.T_s(5);
      break;
    case 5:
      t.factored = x + "(" + x + L.T_s(2) + ")=0";
      t.zero_product = x + "=0 または " + x + L.T_s(2) + "=0";
      t.roots = x + "=0," + L.T_s(6);
      break;
    default:
      t.factored = "(" + x + L.T_s(1) + ")(" + x + L.T_s(2) + ")=0";
      t.zero_product = x + L.T_s(1) + "=0 または " + x + L.T_s(2) + "=0";
      t.roots = x + "=" + L.T_s(5) + "," + L.T_s(6);
  }
  return t;
}

void show_factoring_example(shell::Lesson& L, int kind) {
  const FactoringTexts t = compose_factoring_example(L, kind, draw_factoring_numbers(L.RND, kind));
  L.XI1 = 44;
  L.YI1 = 18;
  shell::wipe_page(L, shell::kWritingArea);
  shell::text_step(L, L.XI1, L.YI1, 3, L.T_s(0) + "　次の方程式を解きなさい。");
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.equation);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.factored);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.zero_product);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 5, t.roots);
}

}  // namespace halvoric
