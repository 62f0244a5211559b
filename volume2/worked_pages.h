// Halvoric's fixed pages: the worked answers of the textbook's exercises, the explanation of
// dividing both sides, and unit 4's pages on choosing a method.
#pragma once

#include "shell/lesson/lesson.h"

namespace volume2 {

// Unit 1: the answers of 問1, 問2, 問3 and 問4.
void show_q1_answers_page(shell::Lesson& L);
void show_q2_answers_page(shell::Lesson& L);
void show_q3_answers_page(shell::Lesson& L);
void show_q4_answers_page(shell::Lesson& L);

// Unit 2: the answers of 問5 and 問6.
void show_q5_answers_page(shell::Lesson& L);
void show_q6_answers_page(shell::Lesson& L);

// Unit 2, 説明しよう: why both sides may not be divided by an expression in x.
void show_dividing_both_sides_page(shell::Lesson& L);

// Unit 3: the worked answers of the exercises, first and second page.
void show_exercise_answers_1_page(shell::Lesson& L);
void show_exercise_answers_2_page(shell::Lesson& L);

// Unit 4: one equation solved by three methods, worked answers naming their method, and the
// summary of how to choose a method.
void show_three_methods_page(shell::Lesson& L);
void show_method_answers_page(shell::Lesson& L);
void show_method_summary_page(shell::Lesson& L);

}  // namespace volume2
