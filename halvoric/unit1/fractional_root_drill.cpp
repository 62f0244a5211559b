#include "halvoric/unit1/fractional_root_drill.h"

#include "shell/numbers/fraction.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

FractionalRootTexts compose_fractional_root(shell::Lesson& L, FractionalRootNumbers k) {
  L.T(5) = k.p;
  L.T(1) = k.n;
  L.T(2) = k.a;
  L.T(3) = -k.n;
  L.T(4) = -k.a;
  shell::fill_number_strings(L);
  for (int i : {3, 4}) L.T_s(i) = later_term(L.T(i), L.T_s(i));
  const std::string fraction_root = shell::reduced_fraction(L.T(1), L.T(5));

  FractionalRootTexts t;
  t.equation = "(x" + L.T_s(4) + ")(" + L.T_s(5) + "x" + L.T_s(3) + ")=0";
  t.first_factor = "x" + L.T_s(4) + "=0 または ";
  t.second_factor = L.T_s(5) + "x" + L.T_s(3) + "=0";
  t.solved = L.T_s(5) + "x=" + L.T_s(1);
  t.roots = "x=" + L.T_s(2) + "," + fraction_root;
  return t;
}

namespace {

void show_fractional_root_example(shell::Lesson& L, const FractionalRootTexts& t) {
  L.XI1 = 88;
  L.YI1 = 100;
  shell::wipe_from_line(L);
  shell::text_step(L, L.XI1 + 44, L.YI1, 0, t.equation);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1, L.YI1 + 70, 0, t.first_factor);
  const float second_x = L.XI2;
  shell::text_step(L, second_x, L.YI1, 0, t.second_factor);
  shell::wait_for_key(L);
  shell::text_step(L, second_x, L.YI1 + 50, 0, t.solved);
  shell::text_step(L, L.XI1 + 132, L.YI1 + 120, 5, t.roots);
}

}  // namespace

void show_fractional_root_drill_page(shell::Lesson& L) {
  shell::wipe_page(L, shell::kWholePage);
  shell::text_step(L, 44, 30, 0, "例1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] {
    show_fractional_root_example(L, compose_fractional_root(L, draw_fractional_root(L.RND)));
  });
  shell::textbook_note(L, 88, 510, 3, "教科書P75");
  shell::textbook_note(L, 88, 570, 3, "問１　をしなさい。");
}

}  // namespace halvoric
