// The pages of units 1 to 4. Each wipes the lesson area, draws itself key by key and
// returns, leaving the page on screen while the unit's sub-menu reads the next number.
#pragma once

#include "shell/lesson/lesson.h"

namespace applications {

// Unit 1: the tulip field crossed by two paths.
void show_field_page(shell::Lesson& L);          // ① the problem and its equation
void show_solving_page(shell::Lesson& L);        // ② the equation solved
void show_sliding_paths_page(shell::Lesson& L);  // ③ the paths slid to the edges

// Unit 2: integer problems.
void show_integer_example_page(shell::Lesson& L);    // ① two consecutive integers, squares 85
void show_integer_q2_answer_page(shell::Lesson& L);  // ② the same with 145
void show_integer_q3_answer_page(shell::Lesson& L);  // ③ three consecutive integers

// Unit 3: the box folded from a sheet.
void show_folded_box_page(shell::Lesson& L);           // ① the sheet, the box and the solution
void show_box_q4_answer_page(shell::Lesson& L);        // ② the base's sides in decimals
void show_rectangle_q5_answer_page(shell::Lesson& L);  // ③ a rectangle by completing the square

// Unit 4: moving points.
void show_rectangle_points_page(shell::Lesson& L);  // ① P and Q in the rectangle
void show_triangle_points_page(shell::Lesson& L);   // ② P and Q in the right triangle

}  // namespace applications
