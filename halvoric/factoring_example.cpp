/*
 * Turns the numbers a and b of a factored form into the four text lines of a worked example, then
 * shows them one key at a time. Composing touches neither the page nor the random source, so it
 * can be checked with chosen numbers. Showing draws the numbers first, composes all four lines
 * from them, and only then wipes the page and places each line relative to XI1 and YI1.
 */
#include "halvoric/factoring_example.h"

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"

namespace halvoric {

FactoringTexts compose_factoring_example(int kind, FactoringNumbers n) {
  // The expanded form's coefficient of x and constant.
  const float b_x = kind == 2 || kind == 3 ? 2 * n.a : kind == 4 ? 0 : n.a + n.b;
  // Kinds 2 and 3 square a, because n.b still holds a drawn number they must ignore: a = -3 gives
  // 9 whatever b is.
  const float c = kind == 2 || kind == 3 ? n.a * n.a : n.a * n.b;
  const auto term = [](float v) { return later_term(v, shell::number_text(v)); };
  const std::string a_term = term(n.a), b_term = term(n.b), c_term = term(c);
  const std::string b_x_term = later_coefficient(b_x, shell::number_text(b_x));
  const std::string root_a = shell::number_text(-n.a), root_b = shell::number_text(-n.b);

  const std::string x = "x";
  FactoringTexts t;
  switch (kind) {
    case 4:
      // With a = 3 and b = -3, c is -9 and its text brings its own minus: "x^2-9=0".
      t.equation = x + "^2" + c_term + "=0";
      break;
    case 5: {
      // b's term already carries its "+"; only 1 and -1 lose their digit.
      const std::string b = n.b == 1 ? "+" : n.b == -1 ? "-" : b_term;
      t.equation = x + "^2" + b + x + "=0";
      break;
    }
    default:
      t.equation = x + "^2" + b_x_term + x + c_term + "=0";
  }
  // A second switch, because the kinds group differently here: 4 factors like 1, and 2 and 3 share
  // one squared factor.
  switch (kind) {
    case 2:
    case 3:
      t.factored = "(" + x + a_term + ")^2=0";
      t.zero_product = x + a_term + "=0";
      t.roots = x + "=" + root_a;
      break;
    case 5:
      t.factored = x + "(" + x + b_term + ")=0";
      t.zero_product = x + "=0 または " + x + b_term + "=0";
      t.roots = x + "=0," + root_b;
      break;
    default:
      t.factored = "(" + x + a_term + ")(" + x + b_term + ")=0";
      t.zero_product = x + a_term + "=0 または " + x + b_term + "=0";
      t.roots = x + "=" + root_a + "," + root_b;
  }
  return t;
}

void show_factoring_example(shell::Lesson& L, const std::string& label, int kind) {
  const FactoringTexts t = compose_factoring_example(kind, draw_factoring_numbers(L.RND, kind));
  L.XI1 = 44;
  L.YI1 = 18;
  shell::wipe_page(L, shell::kWritingArea);
  shell::text_step(L, L.XI1, L.YI1, 3, label + "　次の方程式を解きなさい。");
  // Each text step moves YI1 to its own line, so the repeated + 80 walks down the page: 98, 178,
  // 258, 338.
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.equation);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.factored);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 0, t.zero_product);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 80, 5, t.roots);
}

}  // namespace halvoric
