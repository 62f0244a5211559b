// Unit 2 pages ③ and ④: answers ±a√s whose root has to be simplified, and equations with a
// fraction whose answers ±√s/a are stacked fractions.
#include <array>

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit2/drills.h"
#include "pelimar/unit2/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

constexpr std::array<DrillLayout, 3> kRootDrills{{
    {.number = 7, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 20},
    {.number = 8, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 20},
    {.number = 9, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 80, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 132, .answer_dy = 80, .box_h = 70, .next_dy = 0},
}};

// The band wipe starts 30 pixels above the problem line, so it takes the numerator of the
// problem's fraction with it; the boxes are 90 high to hold a stacked fraction.
constexpr std::array<DrillLayout, 2> kFractionDrills{{
    {.number = 11, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 50, .wipe_h = 1500,
     .problem_dy = 80, .answer_dx = 88, .answer_dy = 100, .box_h = 90, .next_dy = 60},
    {.number = 12, .xi1 = 44, .wipe_from_xi1 = false, .wipe_dy = 50, .wipe_h = 1300,
     .problem_dy = 80, .answer_dx = 88, .answer_dy = 100, .box_h = 90, .next_dy = 0},
}};

constexpr Step kWorkedItem[] = {
    cursor(660, 30), text_row(xi1(-88), line(80), 0, "⑩ 2x^2-16=0"),
    key_wait(),      text_row(xi1(), line(60), 0, "2x^2=16"),
    key_wait(),      text_row(xi1(), line(60), 0, " x^2=8"),
    key_wait(),      text_row(xi1(), line(60), 0, "  x=@!8ﾝ"),
    key_wait(),      text_row(xi1(), line(60), 3, "  x=@2!2ﾝ"),
};

// The page wipe and the heading; returns where the first drill's band starts.
float open_page(shell::Lesson& L, std::string_view heading) {
  shell::open_drill_page(L, 0, heading);
  return 30;
}

}  // namespace

void show_root_drills_page(shell::Lesson& L) {
  float top = open_page(L, "課2 次の方程式を解きなさい。");
  for (const DrillLayout& d : kRootDrills) top = run_unit2_drill(L, d, top);
  run_steps(L, kWorkedItem);
}

void show_fraction_drills_page(shell::Lesson& L) {
  float top = open_page(L, "課3 次の方程式を解きなさい。");
  for (const DrillLayout& d : kFractionDrills) top = run_unit2_drill(L, d, top);
  shell::wait_for_key(L);
  shell::textbook_note(L, 572, 450, 3, "教科書P69 問3　をしなさい。");
}

}  // namespace pelimar
