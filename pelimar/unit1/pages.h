// The pages of Pelimar's unit 1, "二次方程式と解", by sub-menu item.
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

void show_calendar_page(shell::Lesson& L);                // ① P66: the June calendar problem
void show_equation_page(shell::Lesson& L);                // ② which expressions are equations
void show_quadratic_equation_page(shell::Lesson& L);      // ③ which equations are quadratic
void show_linear_substitution_page(shell::Lesson& L);     // ④ 3x+8=7x, testing 0, 1, 2
void show_quadratic_substitution_page(shell::Lesson& L);  // ⑤ x^2+2=3x, testing 0, 1, 2
void show_q1_answer_page(shell::Lesson& L);               // ⑥ worked answer of 問1
void show_summary_page(shell::Lesson& L);                 // ⑦ summary of the unit

// The calendar of June at (left, top), the top-left of its weekday row: a title box
// above it, the weekday names T_s(1..7) and 35 day cells F_s(1..35), Monday first,
// Saturdays in colour 3 and Sundays in colour 5.
void draw_june_calendar(shell::Lesson& L, float left, float top);

}  // namespace pelimar
