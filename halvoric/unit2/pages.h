// The pages of Halvoric's unit 2. The random ones draw a new problem in the same place until 1
// is typed at the next-step prompt.
#pragma once

#include "shell/lesson/lesson.h"

namespace halvoric {

// ランダム: examples of all five kinds, a kind drawn for each.
void show_random_practice_page(shell::Lesson& L);

// 例題１: an equation with a linear right side expanded, rearranged and factored.
void show_expand_rearrange_drill_page(shell::Lesson& L);

// The answers of 問5 and 問6.
void show_q5_answers_page(shell::Lesson& L);
void show_q6_answers_page(shell::Lesson& L);

// 説明しよう: why both sides may not be divided by an expression in x.
void show_dividing_both_sides_page(shell::Lesson& L);

}  // namespace halvoric
