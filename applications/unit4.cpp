// Unit 4, moving points: its entry from the main menu.
#include "applications/pages.h"
#include "applications/units.h"
#include "shell/unit_frame.h"

namespace applications {

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "図形の動く点に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, "①例題３　②問6　③終了", {show_rectangle_points_page, show_triangle_points_page});
}

}  // namespace applications
