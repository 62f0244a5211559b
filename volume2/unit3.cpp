// Unit 3, the exercises, without an aim screen: its entry from the main menu.
#include "shell/pages/unit_frame.h"
#include "volume2/unit3_pages.h"
#include "volume2/units.h"

namespace volume2 {

constexpr shell::SubMenu kUnit3Menu{
    "練習問題　①②解答　　③終了",
    shell::page_list<show_exercise_answers_1_page, show_exercise_answers_2_page>};

void run_unit_3(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit3Menu);
}

}  // namespace volume2
