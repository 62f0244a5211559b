// Unit 5 page ⑪ "例題１": random equations a·x(x+m) = (am-b)x-c, multiplied out and brought
// to ax^2+bx+c=0 in a second column, then solved by the formula down to the cancelled result,
// a whole line per key.
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "pelimar/unit5/formula_substitution.h"
#include "pelimar/unit5/even_b_problems.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

// A line at (x, y) in `colour`, then a key wait.
void line_then_key(shell::Lesson& L, float x, float y, float colour, const std::string& text) {
  shell::text_step(L, x, y, colour, text);
  shell::wait_for_key(L);
}

void show_problem(shell::Lesson& L) {
  const EvenBProblem p = make_rearranged_equation(L);
  const FormulaTexts t = formula_texts(p.f);
  const EvenBLines l = even_b_lines(p);

  L.XI1 = 88;
  L.YI1 = 100;
  shell::wipe_from_line(L);
  line_then_key(L, L.XI1, L.YI1, 3, l.given);
  line_then_key(L, L.XI1, L.YI1 + 50, 0, l.multiplied);
  L.XI1 = 528;
  L.YI1 = 100;
  line_then_key(L, L.XI1, L.YI1, 0, l.collected);
  line_then_key(L, L.XI1, L.YI1 + 50, 3, t.equation);

  L.XI1 = 88;
  line_then_key(L, L.XI1, L.YI1 + 60, 0, "解の公式に");
  line_then_key(L, L.XI2, L.YI1, 3, "a=" + t.a);
  line_then_key(L, L.XI2, L.YI1, 3, ",b=" + t.b);
  line_then_key(L, L.XI2, L.YI1, 3, ",c=" + t.c);
  line_then_key(L, L.XI2, L.YI1, 0, "を代入して");

  line_then_key(L, L.XI1, L.YI1 + 100, 0, "x=" + t.substituted.whole());
  line_then_key(L, L.XI1, L.YI1 + 100, 0, "=" + t.evaluated.whole());
  line_then_key(L, L.XI2, L.YI1, 0, " " + l.discriminant);
  line_then_key(L, L.XI1, L.YI1 + 100, 0, l.simplified);
  line_then_key(L, L.XI2, L.YI1, 0, " " + l.common_factor);
  shell::text_step(L, L.XI2, L.YI1, 5, l.result);
}

}  // namespace

void show_worked_problem1_page(shell::Lesson& L) {
  show_example_heading(L, "例題1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L); });
  shell::text_step(L, L.XI1, L.YI1 + 80, 5, "ax^2+bx+c=0 の形にしてから、解の公式を使う。");
  shell::wait_for_key(L);
  shell::textbook_note(L, 748, 360, 7, "教科書P74 問4　をしなさい。");
}

}  // namespace pelimar
