// Unit 1, factoring: its entry from the main menu.
#include "shell/pages/unit_frame.h"
#include "halvoric/unit1/pages.h"
#include "halvoric/units.h"

namespace halvoric {

// Labels ① to ⑨ follow the order of the page list, so choosing 4 opens its fourth page,
// show_two_factor_examples_page. The exit ⑩ has no page, so adding or moving a page means
// renumbering the labels too.
constexpr shell::SubMenu kUnit1Menu{
    " ①シミュレート　②例1　③問１　④例２　⑤問２　⑥例３　⑦問３　⑧例４　⑨問４　⑩終了",
    shell::page_list<show_root_finding_drill_page, show_fractional_root_drill_page,
                     show_q1_answers_page, show_two_factor_examples_page, show_q2_answers_page,
                     show_common_factor_examples_page, show_q3_answers_page,
                     show_perfect_square_examples_page, show_q4_answers_page>};

void run_unit_1(shell::Lesson& L) {
  shell::aim_screen(L, "因数分解を使って、二次方程式を解こう。");
  shell::sub_menu_loop(L, kUnit1Menu);
}

}  // namespace halvoric
