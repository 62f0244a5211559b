/*
 * Draws a random pair of roots, shows the factored equation that has them and fills them into two
 * boxes at a key; once the drill loop ends, it explains the last equation step by step. The values
 * live in the lesson's T slots and their texts in T_s, which are set first, then composed into the
 * page's sentences and drawn last. The drill's line is kept in Y_a(1), so that each new problem
 * replaces the one before.
 */
#include "volume2/root_finding_drill.h"

#include <vector>

#include "shell/key_wait.h"
#include "shell/number_strings.h"
#include "shell/page.h"
#include "shell/page_steps.h"
#include "volume2/drill_pages.h"
#include "volume2/sign_texts.h"

namespace volume2 {

// Slots 3 and 4 hold the constants of the two factors, 5 the second factor's value at r1 and 6 the
// first factor's value at r2. Roots 2 and -3 give -2, 3, 5 and -5.
void set_root_pair(shell::Lesson& L, RootPair roots) {
  L.T(1) = roots.r1;
  L.T(2) = roots.r2;
  L.T(3) = -L.T(1);
  L.T(4) = -L.T(2);
  L.T(5) = L.T(1) + L.T(4);
  L.T(6) = L.T(2) + L.T(3);
  shell::fill_number_strings(L);
  // Must follow fill_number_strings, which writes the plain texts that these two loops rework for
  // their place in the formulas.
  for (int i : {3, 4}) L.T_s(i) = later_term(L.T(i), L.T_s(i));
  for (int i : {5, 6}) L.T_s(i) = factor(L.T(i), L.T_s(i));
}

RootFindingTexts compose_root_finding(const shell::Lesson& L) {
  const std::string& r1 = L.T_s(1);
  const std::string& r2 = L.T_s(2);
  const std::string& c1 = L.T_s(3);
  const std::string& c2 = L.T_s(4);
  RootFindingTexts t;
  t.equation = "　(x" + c1 + ")(x" + c2 + ")=0";
  // show_explanation picks these rows by index, so their order and the empty first entry must
  // stay.
  t.rows = {
      "",
      "符号を変えればよい。　なぜ？",
      "① x=" + r1 + ",x=" + r2 + "が解であること",
      "左辺にx=" + r1 + "を代入すると、",
      "左辺=(" + r1 + c1 + ")*(" + r1 + c2 + ")",
      "=0*" + L.T_s(5) + "=0=右辺",
      "方程式が成り立つから",
      "x=" + r1 + "は方程式の解である。",
      "左辺にx=" + r2 + "を代入すると、",
      "左辺=(" + r2 + c1 + ")*(" + r2 + c2 + ")",
      "=" + L.T_s(6) + "*0=0=右辺",
      "方程式が成り立つから",
      "x=" + r2 + "は方程式の解である。",
      "② 符号を変えればよいこと",
      "A*B=0 ならば ",
      "(A=0,B≠0)",
      "(A=B=0)(A≠0,B=0)",
      "A=0 または B=0",
      "積が0になるxの値だから",
      "x" + c1 + "=0 または　x" + c2 + "=0",
      "x=" + r1 + ",x=" + r2,
      "(移項するから)",
  };
  return t;
}

namespace {

// The equation with two empty answer boxes on the line 80 below it; the roots fill the
// boxes at a key.
void show_root_problem(shell::Lesson& L, const RootFindingTexts& t) {
  L.XI1 = 44;
  L.YI1 = L.Y_a(1);
  shell::wipe_area(L, 0, L.YI1 + 80, 1320, 1300);
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, t.equation);
  shell::text_step(L, L.XI1 + 44, L.YI1 + 80, 0, "x=");
  // The box's place is saved because later text moves XI2, and the same spot is filled after the
  // key.
  L.XJ1 = L.XI2 + 10;
  L.YJ1 = L.YI1;
  shell::answer_box(L, L.XJ1, L.YJ1, 88, 60, "");
  shell::text_step(L, L.XI2 + 10, L.YI1, 0, ",x=");
  L.XJ2 = L.XI2 + 10;
  L.YJ2 = L.YI1;
  shell::answer_box(L, L.XJ2, L.YJ2, 88, 60, "");
  shell::wait_for_key(L);
  shell::answer_box(L, L.XJ1, L.YJ1, 88, 60, L.T_s(1));
  shell::answer_box(L, L.XJ2, L.YJ2, 88, 60, L.T_s(2));
}

// The explanation under the last equation: why each root solves it, then why there are no
// others. The right column starts beside the title.
void show_explanation(shell::Lesson& L, const RootFindingTexts& t) {
  using namespace shell::steps;
  const auto& r = t.rows;
  // YI1 is read while the list is built, before any row is drawn, so the layout's top is the very
  // line where r[1] lands.
  const std::vector<Step> rows = {
      text_row(xi1(), line(70), 3, r[1]),   key_wait(),
      layout(40, 80, L.YI1 + 70),
      text_row(xi0(), line(50), 5, r[2]),   key_wait(),
      text_row(xi1(), line(50), 7, r[3]),   key_wait(),
      text_row(xi1(), line(50), 0, r[4]),   key_wait(),
      text_row(xi1(88), line(50), 0, r[5]), key_wait(),
      text_row(xi1(), line(50), 0, r[6]),
      text_row(xi1(), line(50), 3, r[7]),   key_wait(),
      text_row(xi1(), line(50), 7, r[8]),   key_wait(),
      layout(660, 700, 30),
      text_row(xi1(), line(), 0, r[9]),     key_wait(),
      text_row(xi1(88), line(50), 0, r[10]), key_wait(),
      text_row(xi1(), line(50), 0, r[11]),
      text_row(xi1(), line(50), 3, r[12]),  key_wait(),
      text_row(xi0(), line(90), 5, r[13]),  key_wait(),
      text_row(xi1(), line(50), 3, r[14]),
      text_row(end(), line(), 0, r[15]),
      text_row(xi1(), line(50), 0, r[16]),  key_wait(),
      text_row(xi1(), line(50), 3, r[17]),  key_wait(),
      text_row(xi1(), line(50), 7, r[18]),  key_wait(),
      text_row(xi1(), line(50), 3, r[19]),
      text_row(xi1(), line(50), 5, r[20]),  key_wait(),
      text_row(end(), line(), 5, r[21]),
  };
  run_steps(L, rows);
}

}  // namespace

void show_root_finding_drill_page(shell::Lesson& L) {
  shell::open_drill_page(L, 0, "課1 次の方程式を解きなさい。");
  L.Y_a(1) = L.YI1;
  // Declared outside the loop so that the explanation gets the texts of the last problem shown.
  RootFindingTexts t;
  shell::drill_loop(L, [&] {
    set_root_pair(L, draw_root_pair(L, L.RND));
    t = compose_root_finding(L);
    show_root_problem(L, t);
  });
  show_explanation(L, t);
}

}  // namespace volume2
