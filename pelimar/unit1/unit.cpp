/*
 * Shows the unit's aim, then runs its sub-menu. The page list follows the order of the circled
 * items in the menu text; ⑧ has no page in it.
 */
#include "shell/pages/unit_frame.h"
#include "pelimar/unit1/pages.h"
#include "pelimar/units.h"

namespace pelimar {

constexpr shell::SubMenu kUnit1Menu{
    " ①P66　②二次方程式の意味　③課1　④復習　⑤課2　⑥問1　⑦まとめ　⑧終了　",
    shell::page_list<show_calendar_page, show_equation_page, show_quadratic_equation_page,
                     show_linear_substitution_page, show_quadratic_substitution_page,
                     show_q1_answer_page, show_summary_page>};

void run_unit_1(shell::Lesson& L) {
  shell::aim_screen(L, "二次方程式とその解の意味を理解しよう。");
  shell::sub_menu_loop(L, kUnit1Menu);
}

}  // namespace pelimar
