// Unit 3 page ③: (x-a)^2=b^2 solved by taking the square root of both sides, x-a=±b, so
// x=a+b and x=a-b. One drill worked a step per key, then the worked item ⑧ (x+2)^2-64=0 in
// a second column and the textbook note.
#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit3/drills.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// One problem in the band under the title, from y `top`: the problem line and four working
// lines 70 apart at x 132, each revealed after a key.
void show_problem(shell::Lesson& L, float top) {
  const WholeRootDraws d = draw_whole_root(L);
  const WholeRootProblem p = compose_whole_root(d.b, d.a);
  L.XI1 = 44;
  L.YI1 = top;
  shell::wipe_area(L, 0, L.YI1 + 80, 1760, 1800);
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, p.line);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, p.term);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 3, p.root);
  shell::wait_for_key(L);

  // x-a=[b] ,x-a=[-b]: the two values withheld for a key.
  const float plus_x = shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, p.term);
  const float minus_x = shell::text_step(L, plus_x + 44, L.YI1, 0, "," + p.term);
  shell::wait_for_key(L);
  shell::text_step(L, plus_x, L.YI1, 3, p.plus);
  shell::text_step(L, minus_x, L.YI1, 3, p.minus);
  shell::wait_for_key(L);

  // x=[b+a] ,x=[-b+a]
  const float first_x = shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, "x=");
  const float second_x = shell::text_step(L, first_x + 132, L.YI1, 0, ",x=");
  shell::wait_for_key(L);
  shell::text_step(L, first_x, L.YI1, 3, p.first);
  shell::text_step(L, second_x, L.YI1, 3, p.second);
  shell::wait_for_key(L);

  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 5, p.solutions);
}

constexpr Step kWorkedItem[] = {
    cursor(748, 30),
    text_row(xi1(-88), line(80), 0, "⑧ (x+2)^2-64=0"),
    key_wait(),
    text_row(xi1(), line(70), 0, "(x+2)^2=64"),
    key_wait(),
    text_row(xi1(), line(70), 0, "x+2=@8"),
    key_wait(),
    text_row(xi1(), line(70), 0, "x+2=8,x+2=-8"),
    key_wait(),
    text_row(xi1(), line(70), 0, "x=8-2,x=-8-2"),
    key_wait(),
    text_row(xi1(), line(70), 5, "x=6,x=-10"),
    key_wait(),
    text_row(xi1(), line(60), 7, "教科書P70 問4"),
    text_row(xi1(), line(50), 7, "　をしなさい。"),
};

}  // namespace

WholeRootDraws draw_whole_root(shell::Lesson& L) {
  WholeRootDraws d;
  d.b = L.RND.draw(7, 1);
  const int size = L.RND.draw(5, 1);
  d.a = L.RND.draw(2, 1) == 1 ? -size : size;
  return d;
}

WholeRootProblem compose_whole_root(int b, int a) {
  const float fb = static_cast<float>(b), fa = static_cast<float>(a);
  const std::string b_text = shell::number_text(fb);
  // Every sign comes from the number text that follows it, with "+" put before a positive
  // one; the page writes a sign of its own only before b, which is never negative.
  const auto signed_text = [](float v) { return (v > 0 ? "+" : "") + shell::number_text(v); };
  const std::string term = "x" + signed_text(-fa);
  const std::string a_text = signed_text(fa);

  WholeRootProblem p;
  p.line = "⑦ (" + term + ")^2=" + shell::number_text(rt::power(fb, 2));
  p.term = term + "=";
  p.root = "@" + b_text;
  p.plus = b_text;
  p.minus = "-" + b_text;
  p.first = b_text + a_text;
  p.second = "-" + b_text + a_text;
  p.solutions = "x=" + shell::number_text(fa + fb) + ",x=" + shell::number_text(fa - fb);
  return p;
}

void show_whole_root_drill_page(shell::Lesson& L) {
  shell::open_drill_page(L, 0, "課2 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] { show_problem(L, 30); });
  run_steps(L, kWorkedItem);
}

}  // namespace pelimar
