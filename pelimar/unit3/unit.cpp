/*
 * Shows the unit's aim, then loops on a sub-menu whose page list must stay in the order of the
 * numbered items in its text.
 */
#include "shell/pages/unit_frame.h"
#include "pelimar/unit3/pages.h"
#include "pelimar/units.h"

namespace pelimar {

constexpr shell::SubMenu kUnit3Menu{
    " ①x=a±√b　②問5　③x=a±b　④問4　⑤終了",
    shell::page_list<show_root_form_drills_page, show_q5_answer_page, show_whole_root_drill_page,
                     show_q4_answer_page>};

void run_unit_3(shell::Lesson& L) {
  shell::aim_screen(L, "(x+m)^2=n　の形をした二次方程式を解こう。");
  shell::sub_menu_loop(L, kUnit3Menu);
}

}  // namespace pelimar
