// The fixed pages not yet written: each returns to its sub-menu at once.
#include "volume2/worked_pages.h"

namespace volume2 {

void show_q1_answers(shell::Lesson&) {}
void show_q2_answers(shell::Lesson&) {}
void show_q3_answers(shell::Lesson&) {}
void show_q4_answers(shell::Lesson&) {}
void show_q5_answers(shell::Lesson&) {}
void show_q6_answers(shell::Lesson&) {}
void show_dividing_both_sides(shell::Lesson&) {}
void show_exercise_answers_1(shell::Lesson&) {}
void show_exercise_answers_2(shell::Lesson&) {}
void show_three_methods(shell::Lesson&) {}
void show_method_answers(shell::Lesson&) {}
void show_method_summary(shell::Lesson&) {}

}  // namespace volume2
