// Unit 1, the tulip field crossed by two paths: its entry from the main menu.
#include "dunsetra/unit1/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit1Menu{
    "①P79　②P80二次方程式　③説明しよう　④終了",
    shell::page_list<show_field_page, show_solving_page, show_sliding_paths_page>};

void run_unit_1(shell::Lesson& L) {
  shell::aim_screen(L, "二次方程式を利用する手順をつかもう。", {}, 5);
  shell::sub_menu_loop(L, kUnit1Menu);
}

}  // namespace dunsetra
