/*
 * Puts up the unit's aim, then hands control to the sub-menu.
 */
#include "shell/pages/unit_frame.h"
#include "pelimar/unit2/pages.h"
#include "pelimar/units.h"

namespace pelimar {

// The pages follow the order of labels ① to ⑤, so reorder both together; ⑥ has no page.
constexpr shell::SubMenu kUnit2Menu{
    " ①ax^2-b=0　②問2　③a√b　④分数　⑤問3　⑥終了",
    shell::page_list<show_square_root_drills_page, show_q2_answer_page, show_root_drills_page,
                     show_fraction_drills_page, show_q3_answer_page>};

void run_unit_2(shell::Lesson& L) {
  shell::aim_screen(L, "平方根の考えを使って、二次方程式を解こう。");
  shell::sub_menu_loop(L, kUnit2Menu);
}

}  // namespace pelimar
