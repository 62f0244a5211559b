// Unit 2, integer problems: its entry from the main menu.
#include "dunsetra/unit2/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit2Menu{
    "①例題1　②問2　③問3 ④終了",
    shell::page_list<show_integer_example_page, show_integer_q2_answer_page,
                     show_integer_q3_answer_page>};

void run_unit_2(shell::Lesson& L) {
  shell::aim_screen(L, "整数に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, kUnit2Menu);
}

}  // namespace dunsetra
