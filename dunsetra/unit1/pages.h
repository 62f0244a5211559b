// The pages of Dunsetra's unit 1, the tulip field crossed by two paths, by sub-menu item. Each wipes the lesson area, draws
// itself key by key and returns, leaving the page on screen while the unit's sub-menu reads the
// next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

void show_field_page(shell::Lesson& L);          // ① the problem and its equation
void show_solving_page(shell::Lesson& L);        // ② the equation solved
void show_sliding_paths_page(shell::Lesson& L);  // ③ the paths slid to the edges

}  // namespace dunsetra
