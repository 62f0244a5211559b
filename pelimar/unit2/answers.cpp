// Worked answers of the exercises set in unit 2, 問2 and 問3. Only the heading is drawn before
// the first key; then the whole solution.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit2/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr Step kQ2[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("問2 解答", 7),
    key_wait(),
    label(60, "(1)"),
    first("2x^2=18"),
    work("x^2=9", 60),
    result("x=@3", 60),
    label(60, "(2)"),
    first("5x^2=35"),
    work("x^2=7", 60),
    result("x=@!7ﾝ", 60),
    label(60, "(3)"),
    first("7x^2=70"),
    work("x^2=10", 60),
    result("x=@!10ﾝ", 60),
};

// Each root is simplified on its own line; part (3) opens a second column.
constexpr Step kQ3[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("問3 解答", 7),
    key_wait(),
    label(60, "(1)"),
    first("2x^2-36=0"),
    work("2x^2=36", 60),
    work("x^2=18", 60),
    work("x=@!18ﾝ", 60),
    after("=@3!2ﾝ", 5),
    label(60, "(2)"),
    first("5x^2-60=0"),
    work("5x^2=60", 60),
    work("x^2=12", 60),
    work("x=@!12ﾝ", 60),
    after("=@2!3ﾝ", 5),
    column({.label_x = 480, .line_x = 561, .top = 30}),
    label(60, "(3)"),
    first("9x^2-2=0"),
    work("9x^2=2", 60),
    work("x^2=ﾀ2/9ﾀ", 80),
    work("x=@#ﾀ2/9ﾀﾝ", 80),
    after("=@ﾀ!2ﾝ/3ﾀ", 5),
};

}  // namespace

void show_q2_answer_page(shell::Lesson& L) { run_steps(L, kQ2); }

void show_q3_answer_page(shell::Lesson& L) { run_steps(L, kQ3); }

}  // namespace pelimar
