// Unit 5 page ③: two fill-in drills on random equations under a panel with the formula.
// Drill (1) fills boxes ① ② ③ with a, b and c; drill (2) fills ｱ ｲ ｳ with them and then the
// five boxes of the formula's skeleton x = (-[②] ± √([③]^2-4×[④]×[⑤])) / (2×[①]).
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "pelimar/unit5/formula_problem.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"
#include "pelimar/unit5/blanks.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

// The formula at the top right, without a box; the drills never wipe it.
void draw_formula_panel(shell::Lesson& L) {
  L.XI1 = 748;
  L.YI1 = 30;
  shell::text_step(L, L.XI1 + 88, L.YI1, 3, "＜解の公式＞");
  shell::text_step(L, L.XI1 + 22, L.YI1 + 60, 7, "ax^2+bx+c=0");
  shell::text_step(L, L.XI1 + 22, L.YI1 + 100, 5, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ");
}

// Drill (1): (1) the equation, a=① ,b=② ,c=③, filled a key each.
void show_coefficients_problem(shell::Lesson& L) {
  const FormulaTexts t = formula_texts(pick_formula_problem(L));
  L.XI1 = 88;
  L.YI1 = 30;
  shell::wipe_area(L, 0, L.YI1 + 50, 704, 1500);
  shell::text_step(L, L.XI1 - 44, L.YI1 + 75, 3, "(1) " + t.equation);
  const char* const labels[] = {"①", "②", "③"};
  BlankPlaces places;
  draw_coefficient_blanks(L, places, 88, labels);
  fill_coefficient_blanks(L, places, 88, t);
}

// Drill (2): the equation, a=ｱ ,b=ｲ ,c=ｳ and under them the formula with boxes ① to ⑤; all
// y of the formula are offsets from the line of "x=".
void show_skeleton_problem(shell::Lesson& L) {
  const FormulaTexts t = formula_texts(pick_formula_problem(L));
  L.XI1 = 88;
  L.YI1 = 300;
  shell::wipe_from_line(L);
  shell::text_step(L, L.XI1 - 44, L.YI1, 3, "(2) " + t.equation);
  const char* const labels[] = {"ｱ", "ｲ", "ｳ"};
  BlankPlaces places;
  draw_coefficient_blanks(L, places, 80, labels);

  const float bar_start = shell::text_step(L, L.XI1, L.YI1 + 100, 0, "x=");
  const float y = L.YI1;
  const float minus_end = shell::text_step(L, bar_start, y - 32, 0, "-");
  const float b_end = skeleton_blank(L, places, 5, minus_end, y - 32, 120, "②");
  const float radicand_x = b_end + 72;
  shell::text_step(L, b_end, y - 32, 0, "@! ﾝ");
  const float radicand_end = skeleton_blank(L, places, 6, radicand_x, y - 28, 120, "③");
  const float denominator_x = radicand_end - 44;
  const float square_end = shell::text_step(L, radicand_end, y - 32, 0, "^2-4*");
  const float a_end = skeleton_blank(L, places, 7, square_end, y - 28, 120, "④");
  const float times_end = shell::text_step(L, a_end, y - 32, 0, "*");
  const float bar_end = skeleton_blank(L, places, 8, times_end, y - 28, 120, "⑤");
  // The root's overline carried on over ③ to ⑤, at its own height and pen width.
  L.P.set_pen_width(3);
  L.P.line(radicand_x, y - 36, bar_end, y - 36, 0);
  L.P.set_pen_width(3);
  draw_fraction_bar(L, bar_start, y + 25, bar_end - bar_start);
  const float two_end = shell::text_step(L, denominator_x, y + 38, 0, "2*");
  skeleton_blank(L, places, 4, two_end, y + 38, 120, "①");

  fill_coefficient_blanks(L, places, 80, t);
  // ① the denominator's a first, then -b, b, a and c of the numerator.
  const std::string* values[] = {&t.put_a, &t.put_b, &t.put_b, &t.put_a, &t.put_c};
  for (int i = 4; i <= 8; ++i) {
    shell::wait_for_key(L);
    const platform::Point at = places.at[static_cast<std::size_t>(i)];
    shell::answer_box(L, at.x, at.y, 120, 50, *values[i - 4]);
  }
}

}  // namespace

void show_coefficient_blanks_page(shell::Lesson& L) {
  shell::wipe_page(L, shell::kWholePage);
  draw_formula_panel(L);
  draw_blanks_heading(L, "課1 ");
  shell::drill_loop(L, [&] { show_coefficients_problem(L); });
  shell::drill_loop(L, [&] { show_skeleton_problem(L); });
}

}  // namespace pelimar
