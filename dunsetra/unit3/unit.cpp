// Unit 3, the box folded from a sheet: its entry from the main menu.
#include "dunsetra/unit3/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit3Menu{
    "①例題２　②問4　③問5　④終了",
    shell::page_list<show_folded_box_page, show_box_q4_answer_page, show_rectangle_q5_answer_page>};

void run_unit_3(shell::Lesson& L) {
  shell::aim_screen(L, "容積に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, kUnit3Menu);
}

}  // namespace dunsetra
