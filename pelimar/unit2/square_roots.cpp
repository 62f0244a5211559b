// Unit 2 page ①: ax^2=b solved by square roots. Five drills in two columns, then the worked
// item ⑥ 3x^2-18=0 in a third column and the textbook note.
#include <array>

#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit2/drills.h"
#include "pelimar/unit2/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// ①, ② and ③ one under another at the left; ④ and ⑤ a second column at x 528, ④ 20 pixels
// below the line of ② and ⑤ level with ③.
constexpr std::array<DrillLayout, 5> kDrills{{
    {.number = 1, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 20},
    {.number = 2, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 20},
    {.number = 3, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = -240},
    {.number = 4, .xi1 = 528, .wipe_from_xi1 = true, .wipe_dy = -10, .wipe_h = 1300,
     .problem_dy = 0, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 80},
    {.number = 5, .xi1 = 528, .wipe_from_xi1 = true, .wipe_dy = -10, .wipe_h = 1300,
     .problem_dy = 0, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 0},
}};

constexpr Step kWorkedItem[] = {
    cursor(968, 30), text_row(xi1(-88), line(), 0, "⑥ 3x^2-18=0"),
    key_wait(),      text_row(xi1(), line(60), 0, "3x^2=18"),
    key_wait(),      text_row(xi1(), line(60), 0, " x^2=6"),
    key_wait(),      text_row(xi1(), line(60), 3, "  x=@!6ﾝ"),
    key_wait(),
};

}  // namespace

void show_square_root_drills_page(shell::Lesson& L) {
  shell::wipe_window(L);
  L.XI1 = 40;
  L.YI1 = 30;
  L.P.set_pen_width(5);
  shell::text_step(L, 40, 30, 0, "課1 次の方程式を解きなさい。");
  float top = 30;
  for (const DrillLayout& d : kDrills) top = run_unit2_drill(L, d, top);
  run_steps(L, kWorkedItem);
  shell::textbook_note(L, L.XI1 - 88, L.YI1 + 60, 7, "教科書P69 問2", "　をしなさい。");
}

}  // namespace pelimar
