// Answers of 問5 (six equations brought to one side and factored, two screens) and 問6
// (two equations expanded and rearranged first, both columns at once).
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// (4) stands 50 below the roots of (3), on the line of (2), and its single root 40 right of
// the line column. The second screen wipes the left column and keeps (3) and (4).
constexpr Step kQ5[] = {
    wipe_page(shell::kWholePage),
    left_column(),
    heading("問5 解答"),
    label(50, "(1)"),
    first("x^2+2x=3"),
    work("x^2+2x-3=0"),
    work("(x+3)(x-1)=0"),
    work("x+3=0 または x-1=0"),
    result("x=-3,1", 50, 80),
    label(60, "(2)"),
    first("x^2-49=0"),
    work("(x+7)(x-7)=0"),
    work("x+7=0 または x-7=0"),
    result("x=-7,7 (@7)", 50, 80),
    right_column(),
    label(60, "(3)"),
    first("x^2+12=7x"),
    work("x^2-7x+12=0"),
    work("(x-4)(x-3)=0"),
    work("x-4=0 または x-3=0"),
    result("x=4,3", 50, 80),
    label(50, "(4)"),
    first("x^2=8x-16"),
    work("x^2-8x+16=0"),
    work("(x-4)^2=0"),
    work("x-4=0"),
    result("x=4", 50, 40),
    key_wait(),
    wipe_left(1500),
    left_column(),
    label(60, "(5)"),
    first("4x^2+8x=0"),
    work("x^2+2x=0"),
    work("x(x+2)=0"),
    work("x=0 または x+2=0"),
    result("x=0,-2", 50, 80),
    label(60, "(6)"),
    first("3x^2=6x"),
    work("x^2=2x"),
    work("x^2-2x=0"),
    work("x(x-2)=0"),
    work("x=0 または x-2=0"),
    result("x=0,2", 50, 80),
};

constexpr Step kQ6[] = {
    wipe_page(shell::kWholePage),
    left_column(),
    heading("問6 解答"),
    label(50, "(1)"),
    first("(x+1)(x-2)=3x-5"),
    work("x^2-x-2=3x-5"),
    work("x^2-x-3x-2+5=0"),
    work("x^2-4x+3=0"),
    work("(x-1)(x-3)=0"),
    result("x=1,3", 50, 80),
    right_column(),
    label(60, "(2)"),
    first("x(9-x)=20"),
    work("9x-x^2=20"),
    work("-9x+x^2=-20"),
    work("x^2-9x+20=0"),
    work("(x-4)(x-5)=0"),
    result("x=4,5", 50, 80),
};

}  // namespace

void show_q5_answers_page(shell::Lesson& L) { run_steps(L, kQ5); }
void show_q6_answers_page(shell::Lesson& L) { run_steps(L, kQ6); }

}  // namespace halvoric
