// Unit 2, random practice and expanding: its entry from the main menu.
#include "shell/pages/unit_frame.h"
#include "halvoric/unit2/pages.h"
#include "halvoric/units.h"

namespace halvoric {

constexpr shell::SubMenu kUnit2Menu{
    " ①ランダム　②問５　③例題１　④問６　⑤説明しよう　⑥終了",
    shell::page_list<show_random_practice_page, show_q5_answers_page,
                     show_expand_rearrange_drill_page, show_q6_answers_page,
                     show_dividing_both_sides_page>};

void run_unit_2(shell::Lesson& L) {
  shell::aim_screen(L, "1 因数分解を使って、二次方程式を解こう。", "2 展開・整理して2次方程式を解こう。");
  shell::sub_menu_loop(L, kUnit2Menu);
}

}  // namespace halvoric
