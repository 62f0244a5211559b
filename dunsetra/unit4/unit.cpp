// Unit 4, moving points: its entry from the main menu.
#include "dunsetra/unit4/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit4Menu{
    "①例題３　②問6　③終了",
    shell::page_list<show_rectangle_points_page, show_triangle_points_page>};

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "図形の動く点に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, kUnit4Menu);
}

}  // namespace dunsetra
