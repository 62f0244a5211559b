// The pages of Dunsetra's review unit 5, "学びをたしかめよう", one function a page. Every screen of these
// pages begins with review_header (dunsetra/review_frame.h); a page returns with its last
// screen left on view while the unit's sub-menu reads the next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

// Exercise 1; 2 and 3; 4; 5; 6; 7; 8.
void show_review5_substitution_page(shell::Lesson& L);
void show_review5_roots_and_blanks_page(shell::Lesson& L);
void show_review5_formula_page(shell::Lesson& L);
void show_review5_factorization_page(shell::Lesson& L);
void show_review5_rearranging_page(shell::Lesson& L);
void show_review5_consecutive_integers_page(shell::Lesson& L);
void show_review5_rectangle_page(shell::Lesson& L);

}  // namespace dunsetra
