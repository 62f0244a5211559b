#include "halvoric/unit1/root_finding_drill.h"

#include <vector>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

void set_root_pair(shell::Lesson& L, RootPair roots) {
  L.T(1) = roots.r1;
  L.T(2) = roots.r2;
  L.T(3) = -L.T(1);
  L.T(4) = -L.T(2);
  L.T(5) = L.T(1) + L.T(4);
  L.T(6) = L.T(2) + L.T(3);
  shell::fill_number_strings(L);
  for (int i : {3, 4}) L.T_s(i) = later_term(L.T(i), L.T_s(i));
  for (int i : {5, 6}) L.T_s(i) = factor(L.T(i), L.T_s(i));
}

RootFindingTexts compose_root_finding(const shell::Lesson& L) {
  const std::string& r1 = L.T_s(1);
  const std::string& r2 = L.T_s(2);
  const std::string& c1 = L.T_s(3);
  const std::string& c2 = L.T_s(4);
  const auto check = [&](const std::string& r, const std::string& value) {
    return RootCheck{.substituting = "左辺にx=" + r + "を代入すると、",
                     .left_side = "左辺=(" + r + c1 + ")*(" + r + c2 + ")",
                     .value = value,
                     .solves = "x=" + r + "は方程式の解である。"};
  };
  return {.equation = "　(x" + c1 + ")(x" + c2 + ")=0",
          .claim = "① x=" + r1 + ",x=" + r2 + "が解であること",
          .first = check(r1, "=0*" + L.T_s(5) + "=0=右辺"),
          .second = check(r2, "=" + L.T_s(6) + "*0=0=右辺"),
          .factors_zero = "x" + c1 + "=0 または　x" + c2 + "=0",
          .roots = "x=" + r1 + ",x=" + r2};
}

namespace {

// The equation with two empty answer boxes on the line 80 below the drill's top `top`; the
// roots fill the boxes at a key.
void show_root_problem(shell::Lesson& L, const RootFindingTexts& t, float top) {
  L.XI1 = 44;
  L.YI1 = top;
  shell::wipe_area(L, 0, L.YI1 + 80, 1320, 1300);
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, t.equation);
  shell::text_step(L, L.XI1 + 44, L.YI1 + 80, 0, "x=");
  const float first_x = L.XI2 + 10;
  shell::answer_box(L, first_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, "");
  shell::text_step(L, L.XI2 + 10, L.YI1, 0, ",x=");
  const float second_x = L.XI2 + 10;
  shell::answer_box(L, second_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, "");
  shell::wait_for_key(L);
  shell::answer_box(L, first_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, L.T_s(1));
  shell::answer_box(L, second_x, L.YI1, shell::kBlankWidth, shell::kBlankHeight, L.T_s(2));
}

// The explanation under the last equation: why each root solves it, then why there are no
// others. The right column starts beside the title.
void show_explanation(shell::Lesson& L, const RootFindingTexts& t) {
  using namespace shell::steps;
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
  const float top = L.YI1;
  RootFindingTexts t;
  shell::drill_loop(L, [&] {
    set_root_pair(L, draw_root_pair(L.RND));
    t = compose_root_finding(L);
    show_root_problem(L, t, top);
  });
  show_explanation(L, t);
}

}  // namespace halvoric
