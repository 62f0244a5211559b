// The pages of Halvoric's unit 1. The drills and worked factoring examples draw a new problem
// in the same place until 1 is typed at the next-step prompt.
#pragma once

#include "shell/lesson/lesson.h"

namespace halvoric {

// シミュレート: the roots of a random factored equation in answer boxes, then proved by
// substitution and the zero-product rule.
void show_root_finding_drill_page(shell::Lesson& L);

// 例1: a product of two linear factors with one whole and one fractional root.
void show_fractional_root_drill_page(shell::Lesson& L);

// 例2: x^2+(a+b)x+ab = (x+a)(x+b).
void show_two_factor_examples_page(shell::Lesson& L);

// 例3: x^2+bx = x(x+b).
void show_common_factor_examples_page(shell::Lesson& L);

// 例4: the perfect squares (x+a)^2 and (x-a)^2, and the double root.
void show_perfect_square_examples_page(shell::Lesson& L);

// The answers of 問1, 問2, 問3 and 問4.
void show_q1_answers_page(shell::Lesson& L);
void show_q2_answers_page(shell::Lesson& L);
void show_q3_answers_page(shell::Lesson& L);
void show_q4_answers_page(shell::Lesson& L);

}  // namespace halvoric
