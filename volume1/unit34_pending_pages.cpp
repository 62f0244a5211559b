// The pages of units 3 and 4 that are not written yet: each goes straight back to its
// sub-menu. A page moves out of this file when it is written.
#include "volume1/unit34_pages.h"

namespace volume1 {

void show_root_form_drills(shell::Lesson&) {}
void show_q5_answer(shell::Lesson&) {}
void show_whole_root_drill(shell::Lesson&) {}
void show_q4_answer(shell::Lesson&) {}

void show_area_fill_in_page(shell::Lesson&) {}
void show_completing_square_drills(shell::Lesson&) {}
void show_q6_answer(shell::Lesson&) {}
void show_exercise1_answer(shell::Lesson&) {}
void show_exercise2_answer(shell::Lesson&) {}
void show_exercise3_answer(shell::Lesson&) {}

}  // namespace volume1
