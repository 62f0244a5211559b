// Pages of units 1 to 4 not yet written: each only wipes the lesson area.
#include "applications/pages.h"
#include "shell/page.h"

namespace applications {

namespace {
void empty_page(shell::Lesson& L) { shell::page_wipe(L, 1320, 1300); }
}  // namespace

void show_integer_example(shell::Lesson& L) { empty_page(L); }
void show_integer_q2_answer(shell::Lesson& L) { empty_page(L); }
void show_integer_q3_answer(shell::Lesson& L) { empty_page(L); }
void show_folded_box_page(shell::Lesson& L) { empty_page(L); }
void show_box_q4_answer(shell::Lesson& L) { empty_page(L); }
void show_rectangle_q5_answer(shell::Lesson& L) { empty_page(L); }
void show_rectangle_points_page(shell::Lesson& L) { empty_page(L); }
void show_triangle_points_page(shell::Lesson& L) { empty_page(L); }

}  // namespace applications
