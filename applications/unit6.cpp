// Unit 6, the review 「学びを身につけよう」, without an aim screen: its entry from the main menu.
#include "applications/review_pages.h"
#include "applications/units.h"
#include "shell/unit_frame.h"

namespace applications {

constexpr shell::SubMenu kUnit6Menu{
    "学びを身につけよう　①　②　③　④4,5　⑤6　⑥7　⑦8　⑧9　⑨終了",
    shell::page_list<show_review6_page1, show_review6_page2, show_review6_page3, show_review6_page4,
                     show_review6_page5, show_review6_page6, show_review6_page7, show_review6_page8>};

void run_unit_6(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit6Menu);
}

}  // namespace applications
