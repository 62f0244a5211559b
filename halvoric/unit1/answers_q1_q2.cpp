// Answers of 問1 (two items, the factor equations and the roots, labels in a column of their
// own right of the heading) and 問2 (six items in two columns over two screens).
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Each item on one line after its label; its roots 220 right of the labels and 70 lower.
constexpr Step kQ1[] = {
    wipe_page(shell::kWholePage),
    text_row(at(44), at(30), 0, "問１ 解答"),
    column({.label_x = 308, .line_x = 308, .top = 30}),
    label(0, "(1)"),
    after("x-2=0 または x+5=0"),
    result("x=2,-5", 70, 220),
    label(70, "(2)"),
    after("x+4=0 または x+2=0"),
    result("x=-4,-2", 70, 220),
};

// (4) stands 50 below the roots of (3), on the line of (2). The second screen wipes the left
// column, heading included, and keeps (3) and (4).
constexpr Step kQ2[] = {
    wipe_page(shell::kWholePage),
    left_column(),
    heading("問2 解答"),
    label(50, "(1)"),
    first("x^2+5x+6=0"),
    work("(x+2)(x+3)=0"),
    work("x+2=0 または x+3=0"),
    result("x=-2,-3", 50, 80),
    label(60, "(2)"),
    first("x^2+x-12=0"),
    work("(x+4)(x-3)=0"),
    work("x+4=0 または x-3=0"),
    result("x=-4,3", 50, 80),
    right_column(),
    label(60, "(3)"),
    first("x^2-2x-8=0"),
    work("(x-4)(x+2)=0"),
    work("x-4=0 または x+2=0"),
    result("x=4,-2", 50, 80),
    label(50, "(4)"),
    first("x^2-8x+7=0"),
    work("(x-1)(x-7)=0"),
    work("x-1=0 または x-7=0"),
    result("x=1,7", 50, 80),
    key_wait(),
    wipe_left(1500),
    left_column(),
    label(60, "(5)"),
    first("x^2-10x+24=0"),
    work("(x-4)(x-6)=0"),
    work("x-4=0 または x-6=0"),
    result("x=4,6", 50, 80),
    label(60, "(6)"),
    first("x^2-7x-8=0"),
    work("(x-8)(x+1)=0"),
    work("x-8=0 または x+1=0"),
    result("x=8,-1", 50, 80),
};

}  // namespace

void show_q1_answers_page(shell::Lesson& L) { run_steps(L, kQ1); }
void show_q2_answers_page(shell::Lesson& L) { run_steps(L, kQ2); }

}  // namespace halvoric
