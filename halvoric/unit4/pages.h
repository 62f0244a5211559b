// The pages of Halvoric's unit 4, on choosing a method.
#pragma once

#include "shell/lesson/lesson.h"

namespace halvoric {

// One equation solved by three methods, worked answers naming their method, and the summary
// of how to choose a method.
void show_three_methods_page(shell::Lesson& L);
void show_method_answers_page(shell::Lesson& L);
void show_method_summary_page(shell::Lesson& L);

}  // namespace halvoric
