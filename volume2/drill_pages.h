// Halvoric's random pages: drills and worked factoring examples that draw a new problem in
// the same place until 1 is typed at the next-step prompt.
#pragma once

#include "shell/lesson/lesson.h"

namespace volume2 {

// Unit 1, シミュレート: the roots of a random factored equation in answer boxes, then proved
// by substitution and the zero-product rule.
void show_root_finding_drill_page(shell::Lesson& L);

// Unit 1, 例1: a product of two linear factors with one whole and one fractional root.
void show_fractional_root_drill_page(shell::Lesson& L);

// Unit 1, 例2: x^2+(a+b)x+ab = (x+a)(x+b).
void show_two_factor_examples_page(shell::Lesson& L);

// Unit 1, 例3: x^2+bx = x(x+b).
void show_common_factor_examples_page(shell::Lesson& L);

// Unit 1, 例4: the perfect squares (x+a)^2 and (x-a)^2, and the double root.
void show_perfect_square_examples_page(shell::Lesson& L);

// Unit 2, ランダム: examples of all five kinds, a kind drawn for each.
void show_random_practice_page(shell::Lesson& L);

// Unit 2, 例題１: an equation with a linear right side expanded, rearranged and factored.
void show_expand_rearrange_drill_page(shell::Lesson& L);

}  // namespace volume2
