// Unit 6, the exercise unit: no aim screen, one page of worked answers.
#include "shell/pages/unit_frame.h"
#include "pelimar/unit6/pages.h"
#include "pelimar/units.h"

namespace pelimar {

constexpr shell::SubMenu kUnit6Menu{
    "練習問題　①解答　②終了",
    shell::page_list<show_unit6_answers_page>};

void run_unit_6(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit6Menu);
}

}  // namespace pelimar
