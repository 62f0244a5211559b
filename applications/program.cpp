// The main menu of Dunsetra and the frames of units 1 to 4: aim screen, then the sub-menu.
#include "applications/program.h"

#include <array>

#include "applications/pages.h"
#include "applications/units.h"
#include "shell/startup.h"
#include "shell/unit_frame.h"

namespace applications {

namespace {

// Item 7 has no unit: choosing it only draws the menu again. Item 8 ends the program.
constexpr std::array<shell::MenuItem, 8> kMainMenu{{
    {"1　導入", run_unit_1},
    {"2　整数の問題", run_unit_2},
    {"3　容積の問題", run_unit_3},
    {"4　動く点の問題", run_unit_4},
    {"5　学びをたしかめよう", run_unit_5},
    {"6　学びを身につけよう", run_unit_6},
    {"7　", nullptr},
    {"8　終了", nullptr},
}};

}  // namespace

void run_dunsetra(platform::Surface& P) {
  shell::Lesson L{P};
  shell::run_program(L, "Dunsetra", kMainMenu);
}

void run_unit_1(shell::Lesson& L) {
  shell::aim_screen(L, "二次方程式を利用する手順をつかもう。", {}, 5);
  shell::sub_menu_loop(L, "①P79　②P80二次方程式　③説明しよう　④終了",
                       {show_field_page, show_solving_page, show_sliding_paths_page});
}

void run_unit_2(shell::Lesson& L) {
  shell::aim_screen(L, "整数に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, "①例題1　②問2　③問3 ④終了",
                       {show_integer_example, show_integer_q2_answer, show_integer_q3_answer});
}

void run_unit_3(shell::Lesson& L) {
  shell::aim_screen(L, "容積に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, "①例題２　②問4　③問5　④終了",
                       {show_folded_box_page, show_box_q4_answer, show_rectangle_q5_answer});
}

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "図形の動く点に関する問題を二次方程式を利用して解こう。");
  shell::sub_menu_loop(L, "①例題３　②問6　③終了", {show_rectangle_points_page, show_triangle_points_page});
}

}  // namespace applications
