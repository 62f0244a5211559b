// Unit 3 page ①: from a square to its roots, y^2=b gives y=±√b. Five drills, ① to ③ in a
// left column (② beside a square of area b) and ④ and ⑤ in a right one, then the worked
// item ⑥ (x+2)^2-11=0 at the top right and the textbook note.
#include <array>
#include <string>
#include <string_view>

#include "shell/figures/figure_points.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit3/drills.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

constexpr std::array<float, 7> kNonSquares{2, 3, 5, 6, 7, 10, 11};
constexpr std::array<std::string_view, 5> kLetters{"x", "y", "M", "N", "P"};
constexpr std::array<std::string_view, 6> kCircled{"", "① ", "② ", "③ ", "④ ", "⑤ "};

// Drill ②'s square of area b, its side dotted with the term as the arc's label. The square
// spans (528, 90) - (688, 250); the arc bulges 16 to its left and the label, at most
// three characters (81 wide), ends 16 left of it. The wipe before it reaches 112 left of
// the square, no further: drill ①'s answer line, a row above, may end as far right as
// x 371 ("=±√11") and stays whole.
void draw_square_figure(shell::Lesson& L, const RootFormProblem& p) {
  constexpr float left = 528, top = 90, right = 688, bottom = 250;
  shell::wipe_area(L, left - 112, top, right - left + 112, bottom - top);
  shell::boxed_text_cursor_kept(L, left, top, 160, 160, 3, 13, 0, p.area);
  shell::dotted_arc(L, left, top, left, bottom,
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 5, .dots = 3, .label_colour = 3}, p.term);
}

// One problem in the drill's band, from y `top`: the problem, the answer line with its empty
// box, (drill ②) the square, then after a key the answer in the box.
void show_problem(shell::Lesson& L, int drill, float top) {
  const RootFormProblem p = compose_root_form(drill, draw_root_form(L, drill));
  L.YI1 = top;
  const bool right_column = drill >= 4;
  if (right_column) {
    shell::wipe_area(L, L.XI1, L.YI1 - 10, 1320, 1300);
  } else {
    shell::wipe_area(L, 0, L.YI1 + 80, 1320, drill == 2 ? 1800 : 1300);
  }
  shell::text_step(L, L.XI1, right_column ? L.YI1 : L.YI1 + 80, 0, p.line);
  const float answer_y = L.YI1 + 80;
  float box_w = 0;
  float box_x = 0;
  float box_y = 0;
  std::string answer;
  if (drill <= 2) {
    box_w = drill == 1 ? 88 : 176;
    box_x = L.XI1 + (drill == 1 ? 88 : 44);
    box_y = answer_y;
    shell::answer_box(L, box_x, box_y, box_w, 70, "");
    shell::text_step(L, L.XI2 + 10, L.YI1, 0, "=" + p.root);
    answer = p.term;
  } else {
    box_w = drill == 3 ? 176 : 264;
    box_x = shell::text_step(L, L.XI1 + 44, answer_y, 0, drill == 3 ? p.term + "=" : "x=") + 10;
    box_y = L.YI1;
    shell::answer_box(L, box_x, box_y, box_w, 70, "");
    answer = p.root;
  }
  if (drill == 2) draw_square_figure(L, p);
  shell::wait_for_key(L);
  shell::answer_box(L, box_x, box_y, box_w, 70, answer);
}

constexpr Step kWorkedItem[] = {
    cursor(748, 30),
    text_row(xi1(), line(), 0, "⑥ 次の方程式を解きなさい。"),
    text_row(xi1(), line(60), 0, "(x+2)^2-11=0"),
    key_wait(),
    text_row(xi1(88), line(60), 0, "(x+2)^2=11"),
    key_wait(),
    text_row(xi1(88), line(60), 0, "x+2=@!11ﾝ"),
    key_wait(),
    text_row(xi1(88), line(60), 3, "x=-2@!11ﾝ"),
    key_wait(),
    text_row(xi1(88), line(60), 7, "教科書P70 問5"),
    text_row(xi1(88), line(50), 7, "　をしなさい。"),
};

}  // namespace

RootFormDraws draw_root_form(shell::Lesson& L, int drill) {
  RootFormDraws d;
  d.row = L.RND.draw(7, 1);
  if (drill <= 3) d.kind = L.RND.draw(2, 1);
  if (drill >= 2) {
    const int size = L.RND.draw(5, 1);
    d.offset = L.RND.draw(2, 1) == 1 ? -size : size;
  }
  if (drill == 1) d.letter = L.RND.draw(5, 11);
  return d;
}

RootFormProblem compose_root_form(int drill, const RootFormDraws& d) {
  // The right side: from the row of the non-squares, or in drills ① to ③ of kind 2 the
  // square of the row.
  const float non_square = kNonSquares[static_cast<std::size_t>(d.row - 1)];
  const float side = static_cast<float>(d.row);
  const float right = drill <= 3 && d.kind != 1 ? rt::power(side, 2) : non_square;
  const std::string right_text = shell::number_text(right);

  std::string term, root;
  if (drill <= 3) {
    root = d.kind == 1 ? "@!" + shell::number_text(non_square) + "ﾝ" : "@" + shell::number_text(side);
  } else {
    root = shell::number_text(static_cast<float>(d.offset)) + "@!" + shell::number_text(non_square) + "ﾝ";
  }
  if (drill == 1) {
    term = kLetters[static_cast<std::size_t>(d.letter - 11)];
  } else {
    // Only the number after x carries a sign: "+" put in front of a positive one.
    const float m = drill <= 3 ? static_cast<float>(d.offset) : -static_cast<float>(d.offset);
    term = "x" + std::string(m > 0 ? "+" : "") + shell::number_text(m);
  }

  std::string line = std::string(kCircled[static_cast<std::size_t>(drill)]);
  if (drill == 1) {
    line += term + "^2=" + right_text;
  } else if (drill == 5) {
    line += "(" + term + ")^2-" + right_text + "=0";
  } else {
    line += "(" + term + ")^2=" + right_text;
  }
  return {line, term, root, right_text};
}

void show_root_form_drills_page(shell::Lesson& L) {
  shell::open_drill_page(L, 0, "課1 次の");
  L.P.set_pen_width(5);
  shell::answer_box(L, L.XI2 + 10, L.YI1, 66, 44, "");
  shell::text_step(L, L.XI2 + 10, L.YI1, 0, "をいいなさい。");
  float top = 30;  // the drill's band
  for (int drill = 1; drill <= 5; ++drill) {
    if (drill == 2 || drill == 3) {
      L.XI1 = 44;
      top = L.YI1 + 20;
    } else if (drill == 4) {
      L.XI1 = 462;
      top = L.YI1 - 240;
    } else if (drill == 5) {
      top = L.YI1 + 80;
    }
    shell::drill_loop(L, [&] { show_problem(L, drill, top); });
  }
  run_steps(L, kWorkedItem);
}

}  // namespace pelimar
