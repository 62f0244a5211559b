/*
 * Runs a drill on reading the two roots off a factored equation, then explains why the answer is
 * right. Every text, including those of the explanation, is composed from the root pair before
 * anything of that problem is drawn. The drill loop replaces the problem in place each round, and
 * the explanation then takes up the last one. The explanation is a list of steps run in order,
 * first in a left column and then in a right one.
 */
#include "halvoric/unit1/root_finding_drill.h"

#include <vector>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

// Roots 3 and -5 give "(x-3)(x+5)=0". The check of 3 reads "(3-3)*(3+5)" and then "=0*8=0", the
// check of -5 reads "(-5-3)*(-5+5)" and then "=(-8)*0=0".
RootFindingTexts compose_root_finding(RootPair roots) {
  const std::string r1 = shell::number_text(roots.r1);
  const std::string r2 = shell::number_text(roots.r2);
  // The factors' constants, signed, and the factors' values at the other root, in
  // parentheses when negative.
  const std::string c1 = later_term(-roots.r1, shell::number_text(-roots.r1));
  const std::string c2 = later_term(-roots.r2, shell::number_text(-roots.r2));
  // At its own root a factor is 0, so only the other factor's value needs working out: r1 - r2 at
  // the first root, r2 - r1 at the second.
  const float at_first = roots.r1 + -roots.r2, at_second = roots.r2 + -roots.r1;
  const std::string first_value = factor(at_first, shell::number_text(at_first));
  const std::string second_value = factor(at_second, shell::number_text(at_second));
  // Both checks keep the factors in the order of the equation, so the zero comes first for r1 and
  // second for r2. That is why the caller passes the product's text ready made.
  const auto check = [&](const std::string& r, const std::string& value) {
    return RootCheck{.substituting = "左辺にx=" + r + "を代入すると、",
                     .left_side = "左辺=(" + r + c1 + ")*(" + r + c2 + ")",
                     .value = value,
                     .solves = "x=" + r + "は方程式の解である。"};
  };
  return {.equation = "　(x" + c1 + ")(x" + c2 + ")=0",
          .claim = "① x=" + r1 + ",x=" + r2 + "が解であること",
          .first = check(r1, "=0*" + first_value + "=0=右辺"),
          .second = check(r2, "=" + second_value + "*0=0=右辺"),
          .factors_zero = "x" + c1 + "=0 または　x" + c2 + "=0",
          .roots = "x=" + r1 + ",x=" + r2,
          .first_root = r1,
          .second_root = r2};
}

namespace {

// The equation with two empty answer boxes on the line 80 below the drill's top `top`; the
// roots fill the boxes at a key.
void show_root_problem(shell::Lesson& L, const RootFindingTexts& t, float top) {
  // Text steps move YI1, so each round sets it back to the same top; otherwise every new problem
  // would start lower than the last.
  L.XI1 = 44;
  L.YI1 = top;
  // The wipe begins 80 below the top, which keeps the heading and clears the previous problem with
  // its filled boxes.
  shell::wipe_area(L, 0, L.YI1 + 80, 1320, 1300);
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, t.equation);
  // The x returned by the text step, plus a gap of 10, is kept so that the box can be drawn again
  // in the same place.
  const float first_x = shell::text_step(L, L.XI1 + 44, L.YI1 + 80, 0, "x=") + 10;
  shell::answer_box(L, first_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, "");
  const float second_x = shell::text_step(L, L.XI2 + 10, L.YI1, 0, ",x=") + 10;
  shell::answer_box(L, second_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, "");
  shell::wait_for_key(L);
  // Drawn over the empty boxes with the same position and size, so the roots appear inside them.
  shell::answer_box(L, first_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, t.first_root);
  shell::answer_box(L, second_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, t.second_root);
}

// The explanation under the last equation: why each root solves it, then why there are no
// others. The right column starts beside the title.
void show_explanation(shell::Lesson& L, const RootFindingTexts& t) {
  using namespace shell::steps;
  // L.YI1 in the first layout is read while this list is being built, before any step runs. It is
  // therefore the line on entry, and + 70 matches the first row's own step down. The second layout
  // starts the right column at the fixed height 30.
  const std::vector<Step> rows = {
      text_row(xi1(), line(70), 3, "符号を変えればよい。　なぜ？"), key_wait(),
      layout(40, 80, L.YI1 + 70),
      text_row(xi0(), line(50), 5, t.claim),                  key_wait(),
      text_row(xi1(), line(50), 7, t.first.substituting),     key_wait(),
      text_row(xi1(), line(50), 0, t.first.left_side),        key_wait(),
      text_row(xi1(88), line(50), 0, t.first.value),          key_wait(),
      text_row(xi1(), line(50), 0, "方程式が成り立つから"),
      text_row(xi1(), line(50), 3, t.first.solves),           key_wait(),
      text_row(xi1(), line(50), 7, t.second.substituting),    key_wait(),
      layout(660, 700, 30),
      text_row(xi1(), line(), 0, t.second.left_side),         key_wait(),
      text_row(xi1(88), line(50), 0, t.second.value),         key_wait(),
      text_row(xi1(), line(50), 0, "方程式が成り立つから"),
      text_row(xi1(), line(50), 3, t.second.solves),          key_wait(),
      text_row(xi0(), line(90), 5, "② 符号を変えればよいこと"),   key_wait(),
      text_row(xi1(), line(50), 3, "A*B=0 ならば "),
      text_row(after_text(), line(), 0, "(A=0,B≠0)"),
      text_row(xi1(), line(50), 0, "(A=B=0)(A≠0,B=0)"),       key_wait(),
      text_row(xi1(), line(50), 3, "A=0 または B=0"),          key_wait(),
      text_row(xi1(), line(50), 7, "積が0になるxの値だから"),   key_wait(),
      text_row(xi1(), line(50), 3, t.factors_zero),
      text_row(xi1(), line(50), 5, t.roots),                  key_wait(),
      text_row(after_text(), line(), 5, "(移項するから)"),
  };
  run_steps(L, rows);
}

}  // namespace

void show_root_finding_drill_page(shell::Lesson& L) {
  shell::open_drill_page(L, 0, "課1 次の方程式を解きなさい。");
  // Taken before the loop, because drawing a problem changes YI1.
  const float top = L.YI1;
  // Declared outside the loop so that the last problem's texts are still there for the
  // explanation.
  RootFindingTexts t;
  shell::drill_loop(L, [&] {
    t = compose_root_finding(draw_root_pair(L.RND));
    show_root_problem(L, t, top);
  });
  show_explanation(L, t);
}

}  // namespace halvoric
