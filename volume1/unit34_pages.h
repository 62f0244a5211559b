// The pages of Pelimar's units 3, "(x+m)^2=nの解法", and 4, "x^2+px+q=0", by sub-menu item.
#pragma once

#include "shell/lesson/lesson.h"

namespace volume1 {

// Unit 3.
void show_root_form_drills_page(shell::Lesson& L);  // ① x=a±√b
void show_q5_answer_page(shell::Lesson& L);         // ② worked answer of 問5
void show_whole_root_drill_page(shell::Lesson& L);  // ③ x=a±b
void show_q4_answer_page(shell::Lesson& L);         // ④ worked answer of 問4

// Unit 4.
void show_area_fill_in_page(shell::Lesson& L);              // ① 完平: fill-in with the area figure
void show_completing_square_drills_page(shell::Lesson& L);  // ② 方程式
void show_q6_answer_page(shell::Lesson& L);                 // ③ worked answer of 問6
void show_exercise1_answer_page(shell::Lesson& L);          // ④ 練習問題①
void show_exercise2_answer_page(shell::Lesson& L);          // ⑤ 練習問題②
void show_exercise3_answer_page(shell::Lesson& L);          // ⑥ 練習問題③

}  // namespace volume1
