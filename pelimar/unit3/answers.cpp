// Worked answers of the exercises set in unit 3: 問5 (item ②), right sides that are no
// square, and 問4 (item ④), right sides that are squares, a part per key. On both the second
// column starts on the heading's line.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr Step kQ5[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("問5 解答", 7),
    key_wait(),
    label(60, "(1)"),
    first("(x-1)^2=5"),
    work("x-1=@!5ﾝ", 60),
    result("x=1@!5ﾝ", 60),
    label(60, "(2)"),
    first("(x+5)^2=27"),
    work("x+5=@!27ﾝ", 60),
    work("x+5=@3!3ﾝ", 60),
    result("x=-5@3!3ﾝ", 60),
    column({.label_x = 480, .line_x = 561, .top = 30}),
    label(0, "(3)"),
    first("(x+6)^2-12=0"),
    work("(x+6)^2=12", 60),
    work("x+6=@!12ﾝ", 60),
    work("x+6=@2!3ﾝ", 60),
    result("x=-6@2!3ﾝ", 60),
    label(60, "(4)"),
    first("(x-5)^2-8=0"),
    work("(x-5)^2=8", 60),
    work("x-5=@!8ﾝ", 60),
    work("x-5=@2!2ﾝ", 60),
    result("x=5@2!2ﾝ", 60),
};

// Lines 50 apart; the label (4) stands 60 below the last line of part (3).
constexpr Step kQ4[] = {
    wipe_page(shell::kWritingAreaDeep),
    column({.label_x = 30, .line_x = 111, .top = 20}),
    heading("問4 解答", 7),
    key_wait(),
    label(50, "(1)"),
    first("(x-2)^2=9"),
    work("x-2=@3"),
    work("x-2=3 , x-2=-3"),
    work("x=3+2 , x=-3+2"),
    result("x=5,-1"),
    key_wait(),
    label(50, "(2)"),
    first("(x+8)^2=36"),
    work("x+8=@6"),
    work("x+8=6 , x+8=-6"),
    work("x=6-8 , x=-6-8"),
    result("x=-2,-14"),
    key_wait(),
    right_column(20),
    label(0, "(3)"),
    first("(x+3)^2-25=0"),
    work("(x+3)^2=25"),
    work("x+3=@5"),
    work("x+3=5 , x+3=-5"),
    work("x=5-3 , x=-5-3"),
    result("x=2,-8"),
    key_wait(),
    label(60, "(4)"),
    first("(x-5)^2-16=0"),
    work("(x-5)^2=16"),
    work("x-5=@4"),
    work("x-5=4 , x-5=-4"),
    work("x=4+5 , x=-4+5"),
    result("x=9,1"),
};

}  // namespace

void show_q5_answer_page(shell::Lesson& L) { run_steps(L, kQ5); }
void show_q4_answer_page(shell::Lesson& L) { run_steps(L, kQ4); }

}  // namespace pelimar
