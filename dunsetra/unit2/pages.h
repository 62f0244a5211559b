// The pages of Dunsetra's unit 2, integer problems, by sub-menu item. Each wipes the lesson area, draws
// itself key by key and returns, leaving the page on screen while the unit's sub-menu reads the
// next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

void show_integer_example_page(shell::Lesson& L);    // ① two consecutive integers, squares 85
void show_integer_q2_answer_page(shell::Lesson& L);  // ② the same with 145
void show_integer_q3_answer_page(shell::Lesson& L);  // ③ three consecutive integers

}  // namespace dunsetra
