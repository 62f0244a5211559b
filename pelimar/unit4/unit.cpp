/*
 * Shows the unit's aim, then hands control to the sub-menu loop with a compile-time table of the
 * six pages.
 */
#include "shell/pages/unit_frame.h"
#include "pelimar/unit4/pages.h"
#include "pelimar/units.h"

namespace pelimar {

// The functions must stand in the order of labels ① to ⑥; ⑦ has none.
constexpr shell::SubMenu kUnit4Menu{
    " ①完平(図は５）　②方程式　③問6　④練習問題１　⑤練習問題２　⑥練習問題３　⑦終了",
    shell::page_list<show_area_fill_in_page, show_completing_square_drills_page,
                     show_q6_answer_page, show_exercise1_answer_page, show_exercise2_answer_page,
                     show_exercise3_answer_page>};

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "x^2+px+q=0 の形をした二次方程式を", "(x+m)^2=n　に変形して解こう。");
  shell::sub_menu_loop(L, kUnit4Menu);
}

}  // namespace pelimar
