// The page of Pelimar's unit 6, "練習問題".
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

// ① 解答: the worked answers of four exercises on the formula, on two screens.
void show_unit6_answers_page(shell::Lesson& L);

}  // namespace pelimar
