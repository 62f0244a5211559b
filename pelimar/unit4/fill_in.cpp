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

// The page's blanks (shell::kBlankWidth x kBlankHeight) at 10 past the end of the text before
// them on the current line, first holding their labels.
Spot blank(shell::Lesson& L, float text_end, const std::string& label) {
  const Spot at{text_end + 10, L.YI1};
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
Blanks draw_drill1_lines(shell::Lesson& L, const CompletingSquareTexts& t) {
  Blanks b;
  b.squares[0] = blank(L, shell::text_step(L, L.XI1 - 44, L.YI1 + 70, 0, "(1) x^2" + t.two_a_term + "x+"), "②");
  b.one = blank(L, shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "=(x+"), "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2");
  return b;
}

// x^2+2ax+②=n, (x+①)^2=n.
Blanks draw_drill2_lines(shell::Lesson& L, const CompletingSquareTexts& t) {
  Blanks b;
  b.squares[0] = blank(L, shell::text_step(L, L.XI1, L.YI1 + 80, 0, "(2) x^2" + t.two_a_term + "x+"), "②");
  shell::text_step(L, L.XI2, L.YI1, 0, "=" + t.n);
  b.one = blank(L, shell::text_step(L, L.XI1 + 132, L.YI1 + 70, 0, "(x+"), "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + t.n);
  return b;
}

// x^2+2ax=c, x^2+2ax+②=c+②, (x+①)^2=n.
Blanks draw_drill3_lines(shell::Lesson& L, const CompletingSquareTexts& t) {
  Blanks b;
  b.square_count = 2;
  shell::text_step(L, L.XI1 - 44, L.YI1 + 80, 0, "(3) x^2" + t.two_a_term + "x=" + t.c);
  b.squares[0] = blank(L, shell::text_step(L, L.XI1 + 44, L.YI1 + 70, 0, "x^2" + t.two_a_term + "x+"), "②");
  b.squares[1] = blank(L, shell::text_step(L, L.XI2, L.YI1, 0, "=" + t.c + "+"), "②");
  b.one = blank(L, shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, "(x+"), "①");
  shell::text_step(L, L.XI2, L.YI1, 0, ")^2=" + t.n);
  return b;
}

// The area figure for the problem on screen, after a key.
void run_figure(shell::Lesson& L, const CompletingSquareTexts& t, int drill) {
  shell::wait_for_key(L);
  if (drill == 3) {
    draw_area_model(L, t.two_a, false);
    draw_right_side_box(L, t.c);
    shell::wait_for_key(L);
    move_half_rectangle_both_sides(L, t.n);
    return;
  }
  L.X_a(31) = 704;
  draw_area_model(L, t.two_a, true);
  if (drill == 2) draw_right_side_box(L, t.n);
  shell::wait_for_key(L);
  move_half_rectangle(L, true);
}

CompletingSquareTexts show_problem(shell::Lesson& L, int drill, float top, float typed) {
  const CompletingSquareTexts t = make_completing_square_problem(L);
  L.XI1 = drill == 2 ? 44 : 88;
  L.YI1 = top;
  Blanks blanks;
  switch (drill) {
    case 1:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      blanks = draw_drill1_lines(L, t);
      break;
    case 2:
      shell::wipe_area(L, 0, top + 70, 580, 1800);
      blanks = draw_drill2_lines(L, t);
      break;
    default:
      shell::wipe_area(L, 0, top + 60, 638, 1300);
      blanks = draw_drill3_lines(L, t);
      break;
  }
  if (typed == kWithFigure) run_figure(L, t, drill);
  shell::wait_for_key(L);
  fill_blank(L, blanks.one, t.a);
  shell::wait_for_key(L);
  for (int k = 0; k < blanks.square_count; ++k) fill_blank(L, blanks.squares[k], t.a_squared);
  return t;
}

}  // namespace

CompletingSquareTexts compose_completing_square(float c, float a) {
  const std::string two_a = shell::number_text(2 * a);
  return {.a = shell::number_text(a),
          .two_a_term = "+" + two_a,
          .two_a = two_a,
          .a_squared = shell::number_text(a * a),
          .c = shell::number_text(c),
          .n = shell::number_text(c + a * a)};
}

CompletingSquareTexts make_completing_square_problem(shell::Lesson& L) {
  const float c = static_cast<float>(L.RND.draw(9, 1));
  const float a = static_cast<float>(L.RND.draw(8, 1));
  return compose_completing_square(c, a);
}

void show_area_fill_in_page(shell::Lesson& L) {
  shell::open_drill_page(L, 0, "課1 次の");
  float top = 30;  // the drill's band
  CompletingSquareTexts last;  // the problem shown last, whose coefficient the rule names
  shell::answer_box(L, L.XI2 + 10, L.YI1, 132, 48, "①②");
  shell::text_step(L, L.XI2 + 10, L.YI1, 0, "をいいなさい。");
  for (int drill = 1; drill <= 3; ++drill) {
    if (drill > 1) top = L.YI1 + 20;
    shell::drill_loop(L, [&](float typed) { last = show_problem(L, drill, top, typed); }, kWithFigure);
  }
  shell::text_step(L, 616, 560, 5, "xの係数" + last.two_a + "の半分の2乗を両辺にたす。");
}

}  // namespace pelimar
