// Unit 4 page ①: completing the square as fill-in drills. Three drills (1) to (3) with blank
// boxes ① (a) and ② (a^2); the area figure runs at the right on each drill's first problem
// and whenever 5 is typed at the next-step prompt. Then the rule of completing the square.
#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "pelimar/unit4/area_figure.h"
#include "pelimar/unit4/drills.h"
#include "pelimar/unit4/pages.h"

namespace pelimar {

namespace {

// The value typed at the prompt that runs the figure again; each drill starts with it.
constexpr float kWithFigure = 5;

// Where a blank stands: its box's top left.
struct Spot {
  float x = 0, y = 0;
};

// Where a drill's lines put their blanks: ① (a), and ② (a^2) once or (drill (3)) twice.
struct Blanks {
  Spot one;
  Spot squares[2];
  int square_count = 1;
};

// The page's blanks (shell::kBlankWidth x kBlankHeight) at 10 past where the text ended on
// the current line, first holding their labels.
Spot blank(shell::Lesson& L, const std::string& label) {
  const Spot at{L.XI2 + 10, L.YI1};
  shell::answer_box(L, at.x, at.y, shell::kBlankWidth, shell::kBlankHeight, label);
  return at;
}

// A blank filled after a key. The line cursor stays where the problem lines left it, so
// that the next drill hangs 20 below the last problem line.
void fill_blank(shell::Lesson& L, Spot at, const std::string& value) {
  const float xi2 = L.XI2;
  const float yi1 = L.YI1;
  shell::answer_box(L, at.x, at.y, shell::kBlankWidth, shell::kBlankHeight, value);
  L.XI2 = xi2;
  L.YI1 = yi1;
}

// x^2+2ax+②=(x+①)^2.
Blanks draw_drill1_lines(shell::Lesson& L) {
  Blanks b;
  shell::text_step(L, L.XI1 - 44, L.YI1 + 70, 0, "(1) x^2" + L.T_s(4) + "x+");
  b.squares[0] = blank(L, "②");
  shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "=(x+");
  b.one = blank(L, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2");
  return b;
}

// x^2+2ax+②=n, (x+①)^2=n.
Blanks draw_drill2_lines(shell::Lesson& L) {
  Blanks b;
  shell::text_step(L, L.XI1, L.YI1 + 80, 0, "(2) x^2" + L.T_s(4) + "x+");
  b.squares[0] = blank(L, "②");
  shell::text_step(L, L.XI2, L.YI1, 0, "=" + L.T_s(2));
  shell::text_step(L, L.XI1 + 132, L.YI1 + 70, 0, "(x+");
  b.one = blank(L, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + L.T_s(2));
  return b;
}

// x^2+2ax=c, x^2+2ax+②=c+②, (x+①)^2=n.
Blanks draw_drill3_lines(shell::Lesson& L) {
  Blanks b;
  b.square_count = 2;
  shell::text_step(L, L.XI1 - 44, L.YI1 + 80, 0, "(3) x^2" + L.T_s(4) + "x=" + L.T_s(6));
  shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "x^2" + L.T_s(4) + "x+");
  b.squares[0] = blank(L, "②");
  shell::text_step(L, L.XI2, L.YI1, 0, "=" + L.T_s(6) + "+");
  b.squares[1] = blank(L, "②");
  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, "(x+");
  b.one = blank(L, "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + L.T_s(2));
  return b;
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
  Blanks blanks;
  switch (drill) {
    case 1:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      blanks = draw_drill1_lines(L);
      break;
    case 2:
      shell::wipe_area(L, 0, top + 70, 580, 1800);
      blanks = draw_drill2_lines(L);
      break;
    default:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      blanks = draw_drill3_lines(L);
      break;
  }
  if (typed == kWithFigure) run_figure(L, fig, drill);
  shell::wait_for_key(L);
  fill_blank(L, blanks.one, L.T_s(3));
  shell::wait_for_key(L);
  for (int k = 0; k < blanks.square_count; ++k) fill_blank(L, blanks.squares[k], L.T_s(5));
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

}  // namespace pelimar
