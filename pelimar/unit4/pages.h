// The pages of Pelimar's unit 4, "x^2+px+q=0", by sub-menu item.
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

void show_area_fill_in_page(shell::Lesson& L);              // ① 完平: fill-in with the area figure
void show_completing_square_drills_page(shell::Lesson& L);  // ② 方程式
void show_q6_answer_page(shell::Lesson& L);                 // ③ worked answer of 問6
void show_exercise1_answer_page(shell::Lesson& L);          // ④ 練習問題①
void show_exercise2_answer_page(shell::Lesson& L);          // ⑤ 練習問題②
void show_exercise3_answer_page(shell::Lesson& L);          // ⑥ 練習問題③

}  // namespace pelimar
