// Unit 3, the exercises, without an aim screen: its entry from the main menu.
#include "shell/pages/unit_frame.h"
#include "halvoric/unit3/pages.h"
#include "halvoric/units.h"

namespace halvoric {

constexpr shell::SubMenu kUnit3Menu{
    "練習問題　①②解答　　③終了",
    shell::page_list<show_exercise_answers_1_page, show_exercise_answers_2_page>};

void run_unit_3(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit3Menu);
}

}  // namespace halvoric
