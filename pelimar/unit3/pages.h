// The pages of Pelimar's unit 3, "(x+m)^2=nの解法", by sub-menu item.
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

void show_root_form_drills_page(shell::Lesson& L);  // ① x=a±√b
void show_q5_answer_page(shell::Lesson& L);         // ② worked answer of 問5
void show_whole_root_drill_page(shell::Lesson& L);  // ③ x=a±b
void show_q4_answer_page(shell::Lesson& L);         // ④ worked answer of 問4

}  // namespace pelimar
