// Unit 6, the review 「学びを身につけよう」, without an aim screen: its entry from the main menu.
#include "dunsetra/unit6/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit6Menu{
    "学びを身につけよう　①　②　③　④4,5　⑤6　⑥7　⑦8　⑧9　⑨終了",
    shell::page_list<show_review6_eight_equations_page, show_review6_factorization_page,
                     show_review6_rearranging_page, show_review6_coefficient_page,
                     show_review6_two_integers_page, show_review6_moving_points_page,
                     show_review6_square_in_square_page, show_review6_diagonals_page>};

void run_unit_6(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit6Menu);
}

}  // namespace dunsetra
