// The fixed worked pages of the units: answers of the textbook exercises, the page on
// dividing both sides, the two exercise-answer pages and the pages on choosing a method.
// Each wipes the window itself and returns to its sub-menu without wiping.
#pragma once

#include "shell/lesson.h"

namespace volume2 {

// Unit 1.
void show_q1_answer(shell::Lesson& L);
void show_q2_answer(shell::Lesson& L);
void show_q3_answer(shell::Lesson& L);
void show_q4_answer(shell::Lesson& L);

// Unit 2.
void show_q5_answer(shell::Lesson& L);
void show_q6_answer(shell::Lesson& L);
void show_dividing_both_sides(shell::Lesson& L);

// Unit 3.
void show_exercise_answers_1(shell::Lesson& L);
void show_exercise_answers_2(shell::Lesson& L);

// Unit 4.
void show_three_methods(shell::Lesson& L);
void show_method_answers(shell::Lesson& L);
void show_method_summary(shell::Lesson& L);

}  // namespace volume2
