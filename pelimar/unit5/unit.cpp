/*
 * Draws the aim screen once on entry, then hands control to the sub-menu loop, so returning from a
 * page does not draw the aim again.
 */
#include "shell/pages/unit_frame.h"
#include "pelimar/unit5/pages.h"
#include "pelimar/units.h"

namespace pelimar {

// Labels and pages pair up by position: the twelve pages answer to ① to ⑫, and the exit ⑬ has no
// page.
constexpr shell::SubMenu kUnit5Menu{
    " ①公式作　②例　③④穴埋　⑤例１　⑥問1　⑦例２　⑧問２　⑨例３　⑩問３　⑪例題１　⑫問４　⑬終了",
    shell::page_list<show_formula_derivation_page, show_formula_example_page,
                     show_coefficient_blanks_page, show_formula_blanks_page,
                     show_surd_roots_example_page, show_q1_answers_page,
                     show_rational_roots_example_page, show_q2_answers_page, show_example3_page,
                     show_q3_answers_page, show_worked_problem1_page, show_q4_answers_page>};

void draw_unit5_goal(shell::Lesson& L) {
  shell::aim_screen(L, "解の公式を使って、二次方程式を解こう。");
}

void run_unit_5(shell::Lesson& L) {
  draw_unit5_goal(L);
  shell::sub_menu_loop(L, kUnit5Menu);
}

}  // namespace pelimar
