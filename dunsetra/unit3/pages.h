// The pages of Dunsetra's unit 3, the box folded from a sheet, by sub-menu item. Each wipes the lesson area, draws
// itself key by key and returns, leaving the page on screen while the unit's sub-menu reads the
// next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

void show_folded_box_page(shell::Lesson& L);           // ① the sheet, the box and the solution
void show_box_q4_answer_page(shell::Lesson& L);        // ② the base's sides in decimals
void show_rectangle_q5_answer_page(shell::Lesson& L);  // ③ a rectangle by completing the square

}  // namespace dunsetra
