/*
 * Pairs each unit's sub-menu text with its pages by position: the nth numbered label stands for
 * the nth function in the list. The last label, 終了, has no function, so the labels number one more
 * than the pages. Adding or moving a page means changing text and list together.
 */
#include "volume2/units.h"

#include "shell/unit_frame.h"
#include "volume2/drill_pages.h"
#include "volume2/worked_pages.h"

namespace volume2 {

// Nine pages follow the labels ① to ⑨, which leaves ⑩ for 終了.
void run_unit_1(shell::Lesson& L) {
  shell::aim_screen(L, "因数分解を使って、二次方程式を解こう。");
  shell::sub_menu_loop(
      L, " ①シミュレート　②例1　③問１　④例２　⑤問２　⑥例３　⑦問３　⑧例４　⑨問４　⑩終了",
      {show_root_finding_drill, show_fractional_root_drill, show_q1_answers,
       show_two_factor_examples, show_q2_answers, show_common_factor_examples, show_q3_answers,
       show_perfect_square_examples, show_q4_answers});
}

void run_unit_2(shell::Lesson& L) {
  shell::aim_screen(L, "1 因数分解を使って、二次方程式を解こう。", "2 展開・整理して2次方程式を解こう。");
  shell::sub_menu_loop(L, " ①ランダム　②問５　③例題１　④問６　⑤説明しよう　⑥終了",
                       {show_random_practice, show_q5_answers, show_expand_rearrange_drill,
                        show_q6_answers, show_dividing_both_sides});
}

// 練習問題 is an unnumbered heading, so ① still pairs with the first page.
void run_unit_3(shell::Lesson& L) {
  shell::sub_menu_loop(L, "練習問題　①②解答　　③終了", {show_exercise_answers_1, show_exercise_answers_2});
}

void run_unit_4(shell::Lesson& L) {
  shell::aim_screen(L, "二次方程式をその形に適した方法で解こう。");
  shell::sub_menu_loop(L, " ①P78まとめよう　②解答例　③まとめ　④終了",
                       {show_three_methods, show_method_answers, show_method_summary});
}

}  // namespace volume2
