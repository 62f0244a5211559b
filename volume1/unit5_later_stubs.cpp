// Unit 5's pages still to be written: each returns at once to the sub-menu.
#include "volume1/unit5_pages.h"

namespace volume1 {

void rational_roots_example_page(shell::Lesson&) {}
void show_example3_page(shell::Lesson&) {}
void show_worked_problem1_page(shell::Lesson&) {}

}  // namespace volume1
