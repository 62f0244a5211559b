// Unit 5 page ④: random equations with blanks for a, b and c and, under them, the formula
// as a skeleton with blanks, in two forms taken in turn: form 1 leaves -b and 2a blank,
// form 2 the whole radicand.
#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "pelimar/unit5/formula_problem.h"
#include "pelimar/unit5/hidden_fraction_reveal.h"
#include "pelimar/unit5/blanks.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

// Where "x=" ends: the bar's start, and the line's y.
struct XEquals {
  float x = 0, y = 0;
};

// "x=" 150 below the line of the a, b, c blanks (YI1 = 170); every y of the skeleton is an
// offset from it. Returns the end of "x=", where the bar starts, and the line's y.
XEquals draw_x_equals(shell::Lesson& L) {
  const float end = shell::text_step(L, L.XI1, L.YI1 + 150, 0, "x=");
  return {.x = end, .y = L.YI1};
}

// Form 1: -② ± √(b^2-4ac) over 2×①, the radicand written with the problem's numbers.
void draw_formula_skeleton_1(shell::Lesson& L, BlankPlaces& places, const FormulaTexts& t) {
  const auto [bar_start, y] = draw_x_equals(L);
  const float minus_end = shell::text_step(L, bar_start, y - 32, 0, "-");
  const float blank_end = skeleton_blank(L, places, 5, minus_end, y - 32, 120, "②");
  const float denominator_x = blank_end + 88;
  const float bar_end = shell::text_step(L, blank_end, y - 32, 0,
                                         "@!" + t.substituted.radicand);
  draw_fraction_bar(L, bar_start, y + 25, bar_end - bar_start);
  const float times_end = shell::text_step(L, denominator_x, y + 38, 0, "2*");
  skeleton_blank(L, places, 4, times_end, y + 38, 120, "①");
}

void fill_formula_skeleton_1(shell::Lesson& L, const BlankPlaces& places, const FormulaTexts& t) {
  shell::wait_for_key(L);
  shell::answer_box(L, places.at[4].x, places.at[4].y, 120, 50, t.put_a);
  shell::wait_for_key(L);
  shell::answer_box(L, places.at[5].x, places.at[5].y, 120, 50, t.put_b);
}

// Form 2: -b ± √① over 2a, the radicand one wide blank under the root's overline, which
// starts at the end of the root sign "@! ﾝ"; the denominator starts 88 to its right.
void draw_formula_skeleton_2(shell::Lesson& L, BlankPlaces& places, const FormulaTexts& t) {
  const auto [bar_start, y] = draw_x_equals(L);
  const float b_end = shell::text_step(L, bar_start, y - 32, 0, "-" + t.put_b);
  const float root_end = shell::text_step(L, b_end, y - 40, 0, "@! ﾝ");
  const float bar_end = skeleton_blank(L, places, 6, root_end - 28, y - 36, 400, "①");
  L.P.set_pen_width(3);
  L.P.line(root_end, y - 44, bar_end, y - 44, 0);
  L.P.set_pen_width(3);
  draw_fraction_bar(L, bar_start, y + 25, bar_end - bar_start);
  shell::text_step(L, root_end + 88, y + 38, 0, t.substituted.denominator);
}

void fill_formula_skeleton_2(shell::Lesson& L, const BlankPlaces& places, const FormulaTexts& t) {
  shell::wait_for_key(L);
  shell::answer_box(L, places.at[6].x, places.at[6].y, 400, 50,
                    t.put_b + "^2-4*" + t.put_a + "*" + t.put_c);
}

void show_problem(shell::Lesson& L, int form) {
  const FormulaTexts t = formula_texts(pick_formula_problem(L));
  L.XI1 = 88;
  L.YI1 = 100;
  shell::wipe_from_line(L);
  shell::text_step(L, L.XI1 - 44, L.YI1, 3,
                   "(1) " + t.equation);
  const char* const labels[] = {"ｱ", "ｲ", "ｳ"};
  BlankPlaces places;
  draw_coefficient_blanks(L, places, 80, labels);
  if (form == 1) {
    draw_formula_skeleton_1(L, places, t);
  } else {
    draw_formula_skeleton_2(L, places, t);
  }
  fill_coefficient_blanks(L, places, 80, t);
  if (form == 1) {
    fill_formula_skeleton_1(L, places, t);
  } else {
    fill_formula_skeleton_2(L, places, t);
  }
}

}  // namespace

void show_formula_blanks_page(shell::Lesson& L) {
  shell::wipe_page(L, shell::kWholePage);
  draw_blanks_heading(L, "課2 ");
  int form_switch = 0;
  shell::drill_loop(L, [&] {
    form_switch = form_switch == 1 ? 2 : 1;
    show_problem(L, form_switch);
  });
}

}  // namespace pelimar
