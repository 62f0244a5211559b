// Unit 6, the exercise unit: no aim screen, one page of worked answers.
#include "shell/pages/unit_frame.h"
#include "volume1/unit6_pages.h"
#include "volume1/units.h"

namespace volume1 {

constexpr shell::SubMenu kUnit6Menu{
    "練習問題　①解答　②終了",
    shell::page_list<show_unit6_answers_page>};

void run_unit_6(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit6Menu);
}

}  // namespace volume1
