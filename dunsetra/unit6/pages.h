// The pages of Dunsetra's review unit 6, "学びを身につけよう", one function a page. Every screen of these
// pages begins with review_header (dunsetra/review_frame.h); a page returns with its last
// screen left on view while the unit's sub-menu reads the next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

// Exercise 1; 2; 3; 4 and 5; 6; 7; 8; 9.
void show_review6_eight_equations_page(shell::Lesson& L);
void show_review6_factorization_page(shell::Lesson& L);
void show_review6_rearranging_page(shell::Lesson& L);
void show_review6_coefficient_page(shell::Lesson& L);
void show_review6_two_integers_page(shell::Lesson& L);
void show_review6_moving_points_page(shell::Lesson& L);
void show_review6_square_in_square_page(shell::Lesson& L);
void show_review6_diagonals_page(shell::Lesson& L);

}  // namespace dunsetra
