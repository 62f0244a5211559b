// Unit 5, the review 「学びをたしかめよう」, without an aim screen: its entry from the main menu.
#include "dunsetra/unit5/pages.h"
#include "dunsetra/units.h"
#include "shell/pages/unit_frame.h"

namespace dunsetra {

constexpr shell::SubMenu kUnit5Menu{
    "学びをたしかめよう　①　②2,3　③4　④5　⑤6　⑥7　⑦8　⑧終了",
    shell::page_list<show_review5_substitution_page, show_review5_roots_and_blanks_page,
                     show_review5_formula_page, show_review5_factorization_page,
                     show_review5_rearranging_page, show_review5_consecutive_integers_page,
                     show_review5_rectangle_page>};

void run_unit_5(shell::Lesson& L) {
  shell::sub_menu_loop(L, kUnit5Menu);
}

}  // namespace dunsetra
