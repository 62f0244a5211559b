// Unit 4 page ①: completing the square as fill-in drills. Three drills (1) to (3) with blank
// boxes ① (a) and ② (a^2); the area figure runs at the right on each drill's first problem
// and whenever 5 is typed at the next-step prompt. Then the rule of completing the square.
#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "volume1/unit4_area_figure.h"
#include "volume1/unit4_drills.h"
#include "volume1/unit4_pages.h"

namespace volume1 {

namespace {

// The value typed at the prompt that runs the figure again; each drill starts with it.
constexpr float kWithFigure = 5;

// The page's blanks: 88 x 60, first holding their labels, at the place saved in XJk, YJk.
void blank(shell::Lesson& L, float x, float y, const std::string& label) { shell::answer_box(L, x, y, 88, 60, label); }

// A blank filled after a key. The line cursor stays where the problem lines left it, so
// that the next drill hangs 20 below the last problem line.
void fill_blank(shell::Lesson& L, float x, float y, const std::string& value) {
  const float xi2 = L.XI2;
  const float yi1 = L.YI1;
  shell::answer_box(L, x, y, 88, 60, value);
  L.XI2 = xi2;
  L.YI1 = yi1;
}

// x^2+2ax+②=(x+①)^2. Saves ② in XJ1, YJ1 and ① in XJ2, YJ2.
void draw_drill1_lines(shell::Lesson& L) {
  shell::text_step(L, L.XI1 - 44, L.YI1 + 70, 0, "(1) x^2" + L.T_s(4) + "x+");
  L.XJ1 = L.XI2 + 10;
  L.YJ1 = L.YI1;
  blank(L, L.XJ1, L.YJ1, "②");
  shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "=(x+");
  L.XJ2 = L.XI2 + 10;
  L.YJ2 = L.YI1;
  blank(L, L.XJ2, L.YJ2, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2");
}

// x^2+2ax+②=n, (x+①)^2=n. Saves ② in XJ1, YJ1 and ① in XJ2, YJ2.
void draw_drill2_lines(shell::Lesson& L) {
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, "(2) x^2" + L.T_s(4) + "x+");
  L.XJ1 = L.XI2 + 10;
  L.YJ1 = L.YI1;
  blank(L, L.XJ1, L.YJ1, "②");
  shell::text_step(L, L.XI2, L.YI1, 0, "=" + L.T_s(2));
  shell::text_step(L, L.XI1 + 132, L.YI1 + 70, 0, "(x+");
  L.XJ2 = L.XI2 + 10;
  L.YJ2 = L.YI1;
  blank(L, L.XJ2, L.YJ2, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + L.T_s(2));
}

// x^2+2ax=c, x^2+2ax+②=c+②, (x+①)^2=n. Saves the two ② in XJ1, YJ1 and XJ2, YJ2, and ①
// in XJ3, YJ3.
void draw_drill3_lines(shell::Lesson& L) {
  shell::text_step(L, L.XI1 - 44, L.YI1 + 80, 0, "(3) x^2" + L.T_s(4) + "x=" + L.T_s(6));
  shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "x^2" + L.T_s(4) + "x+");
  L.XJ1 = L.XI2 + 10;
  L.YJ1 = L.YI1;
  blank(L, L.XJ1, L.YJ1, "②");
  shell::text_step(L, L.XI2, L.YI1, 0, "=" + L.T_s(6) + "+");
  L.XJ2 = L.XI2 + 10;
  L.YJ2 = L.YI1;
  blank(L, L.XJ2, L.YJ2, "②");
  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, "(x+");
  L.XJ3 = L.XI2 + 10;
  L.YJ3 = L.YI1;
  blank(L, L.XJ3, L.YJ3, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + L.T_s(2));
}

// The area figure for the problem on screen, after a key.
void run_figure(shell::Lesson& L, AreaFigure& fig, int drill) {
  shell::wait_for_key(L);
  if (drill == 3) {
    fig.ATAI = 0;
    draw_area_model(L, fig);
    fig.T_s = L.T_s(6);
    draw_right_side_box(L, fig);
    shell::wait_for_key(L);
    fig.T_s = L.T_s(2);
    move_half_rectangle_both_sides(L, fig);
    return;
  }
  L.X_a(31) = 704;
  fig.ATAI = 1;
  draw_area_model(L, fig);
  if (drill == 2) {
    fig.T_s = L.T_s(2);
    draw_right_side_box(L, fig);
  }
  shell::wait_for_key(L);
  fig.ATAI = 1;
  move_half_rectangle(L, fig);
}

void show_problem(shell::Lesson& L, AreaFigure& fig, int drill, float top, float typed) {
  make_completing_square_problem(L);
  L.XI1 = drill == 2 ? 44 : 88;
  L.YI1 = top;
  switch (drill) {
    case 1:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      draw_drill1_lines(L);
      break;
    case 2:
      shell::wipe_area(L, 0, top + 70, 580, 1800);
      draw_drill2_lines(L);
      break;
    default:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      draw_drill3_lines(L);
      break;
  }
  if (typed == kWithFigure) run_figure(L, fig, drill);
  shell::wait_for_key(L);
  const float one_x = drill == 3 ? L.XJ3 : L.XJ2;
  const float one_y = drill == 3 ? L.YJ3 : L.YJ2;
  fill_blank(L, one_x, one_y, L.T_s(3));
  shell::wait_for_key(L);
  fill_blank(L, L.XJ1, L.YJ1, L.T_s(5));
  if (drill == 3) fill_blank(L, L.XJ2, L.YJ2, L.T_s(5));
}

}  // namespace

void set_completing_square_problem(shell::Lesson& L, float c, float a) {
  L.T(6) = c;
  L.T(1) = a;
  L.T(3) = a;
  L.T(4) = 2 * a;
  L.T(5) = a * a;
  L.T(2) = c + a * a;
  L.T(8) = 2 * a;
  L.T(14) = 2 * a;
  shell::fill_number_strings(L);
  L.T_s(4) = "+" + L.T_s(4);
}

void make_completing_square_problem(shell::Lesson& L) {
  const float c = static_cast<float>(L.RND.draw(9, 1));
  const float a = static_cast<float>(L.RND.draw(8, 1));
  set_completing_square_problem(L, c, a);
}

void show_area_fill_in_page(shell::Lesson& L) {
  AreaFigure fig;
  shell::open_drill_page(L, 0, "課1 次の");
  float top = 30;  // the drill's band
  shell::answer_box(L, L.XI2 + 10, L.YI1, 132, 48, "①②");
  shell::text_step(L, L.XI2 + 10, L.YI1, 0, "をいいなさい。");
  for (int drill = 1; drill <= 3; ++drill) {
    if (drill > 1) top = L.YI1 + 20;
    shell::drill_loop(L, [&](float typed) { show_problem(L, fig, drill, top, typed); }, kWithFigure);
  }
  shell::text_step(L, 616, 560, 5, "xの係数" + L.T_s(14) + "の半分の2乗を両辺にたす。");
}

}  // namespace volume1
