// Unit 5's pages still to be written: each returns at once to the sub-menu.
#include "volume1/unit5_pages.h"

namespace volume1 {

void answers_q1_page(shell::Lesson&) {}
void rational_roots_example_page(shell::Lesson&) {}
void answers_q2_page(shell::Lesson&) {}
void show_example3_page(shell::Lesson&) {}
void show_q3_answers(shell::Lesson&) {}
void show_worked_problem1_page(shell::Lesson&) {}
void show_q4_answers(shell::Lesson&) {}

}  // namespace volume1
