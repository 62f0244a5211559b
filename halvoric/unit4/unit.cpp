// Unit 4, choosing a method: its entry from the main menu.
#include "shell/pages/unit_frame.h"
#include "halvoric/unit4/pages.h"
#include "halvoric/units.h"

namespace halvoric {

constexpr shell::SubMenu kUnit4Menu{
    " ①P78まとめよう　②解答例　③まとめ　④終了",
    shell::page_list<show_three_methods_page, show_method_answers_page, show_method_summary_page>};

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "二次方程式をその形に適した方法で解こう。");
  shell::sub_menu_loop(L, kUnit4Menu);
}

}  // namespace halvoric
