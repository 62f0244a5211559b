// The pages of Dunsetra's unit 4, moving points, by sub-menu item. Each wipes the lesson area, draws
// itself key by key and returns, leaving the page on screen while the unit's sub-menu reads the
// next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

void show_rectangle_points_page(shell::Lesson& L);  // ① P and Q in the rectangle
void show_triangle_points_page(shell::Lesson& L);   // ② P and Q in the right triangle

}  // namespace dunsetra
