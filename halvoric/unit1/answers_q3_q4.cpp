// Answers of 問3 (taking out the common factor x) and 問4 (perfect squares, one root each),
// in the left column only, drawn whole.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit1/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// The last solution holds a stacked fraction and stands 70 below the line before.
constexpr Step kQ3[] = {
    wipe_page(shell::kWholePage),
    left_column(),
    heading("問3 解答"),
    label(50, "(1)"),
    first("x^2+5x=0"),
    work("x(x+5)=0"),
    work("x=0 または x+5=0"),
    result("x=0,-5", 50, 80),
    label(60, "(2)"),
    first("2x^2=7x"),
    work("2x^2-7x=0"),
    work("x(2x-7)=0"),
    work("x=0 または 2x-7=0"),
    work("x=0 または 2x=7"),
    result("x=0,ﾀ7/2ﾀ", 70, 80),
};

// The single roots stand at the line column, under the working lines.
constexpr Step kQ4[] = {
    wipe_page(shell::kWholePage),
    left_column(),
    heading("問4 解答"),
    label(50, "(1)"),
    first("x^2-6x+9=0"),
    work("(x-3)^2=0"),
    work("x-3=0"),
    result("x=3"),
    label(60, "(2)"),
    first("x^2+14x+49=0"),
    work("(x+7)^2=0"),
    work("x+7=0"),
    result("x=-7"),
};

}  // namespace

void show_q3_answers_page(shell::Lesson& L) { run_steps(L, kQ3); }
void show_q4_answers_page(shell::Lesson& L) { run_steps(L, kQ4); }

}  // namespace halvoric
