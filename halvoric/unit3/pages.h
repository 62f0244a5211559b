// The pages of Halvoric's unit 3: the worked answers of the exercises.
#pragma once

#include "shell/lesson/lesson.h"

namespace halvoric {

// The first and the second page.
void show_exercise_answers_1_page(shell::Lesson& L);
void show_exercise_answers_2_page(shell::Lesson& L);

}  // namespace halvoric
