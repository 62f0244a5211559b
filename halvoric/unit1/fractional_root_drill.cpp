/*
 * Composes and shows equations of the form (x-a)(px-n)=0, with one whole root and one fractional
 * root. Each round of the drill draws the numbers, composes all the lines, and then replaces the
 * previous example in the same place. The notes at the bottom follow once the drill loop ends.
 */
#include "halvoric/unit1/fractional_root_drill.h"

#include "shell/numbers/fraction.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

FractionalRootTexts compose_fractional_root(FractionalRootNumbers k) {
  const std::string p = shell::number_text(k.p), n = shell::number_text(k.n), a = shell::number_text(k.a);
  // The factors' constants -a and -n, signed.
  const std::string a_constant = later_term(-k.a, shell::number_text(-k.a));
  // The constants are the negated roots' side: p = 3, n = 2, a = -4 gives "(x+4)(3x-2)=0", then
  // "3x=2".
  const std::string n_constant = later_term(-k.n, shell::number_text(-k.n));
  const std::string fraction_root = shell::reduced_fraction(k.n, k.p);

  FractionalRootTexts t;
  t.equation = "(x" + a_constant + ")(" + p + "x" + n_constant + ")=0";
  t.first_factor = "x" + a_constant + "=0 または ";
  t.second_factor = p + "x" + n_constant + "=0";
  t.solved = p + "x=" + n;
  t.roots = "x=" + a + "," + fraction_root;
  return t;
}

namespace {

void show_fractional_root_example(shell::Lesson& L, const FractionalRootTexts& t) {
  L.XI1 = 88;
  L.YI1 = 100;
  // The wipe takes its start from YI1, so the position must be set first; the heading at 30 stays.
  shell::wipe_from_line(L);
  shell::text_step(L, L.XI1 + 44, L.YI1, 0, t.equation);
  shell::wait_for_key(L);
  // The x returned here places the second factor right after the first, and later puts px = n
  // directly under it.
  const float second_x = shell::text_step(L, L.XI1, L.YI1 + 70, 0, t.first_factor);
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
    show_fractional_root_example(L, compose_fractional_root(draw_fractional_root(L.RND)));
  });
  shell::textbook_note(L, 88, 510, 3, "教科書P75");
  shell::textbook_note(L, 88, 570, 3, "問１　をしなさい。");
}

}  // namespace halvoric
