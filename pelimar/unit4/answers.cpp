// Worked answers of unit 4: 問6 (item ③), shown after one key, and the three exercises
// (items ④ to ⑥), each drawn whole at once. Headings in colour 3, second column at x 600.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit4/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Half the coefficient of x squared and added to both sides, first as a power, then worked
// out; each part's solutions stand 70 below the root line.
constexpr Step kQ6[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("問6 解答", 3),
    key_wait(),
    label(60, "(1)"),
    first("x^2+2x-4=0"),
    work("x^2+2x=4", 60),
    work("x^2+2x+1^2=4+1^2", 60),
    work("x^2+2x+1=4+1", 60),
    work("(x+1)^2=5", 60),
    work("x+1=@!5ﾝ", 60),
    result("x=-1@!5ﾝ", 70),
    right_column(),
    label(60, "(2)"),
    first("x^2-10x-16=0"),
    work("x^2-10x=16", 60),
    work("x^2-10x+5^2=16+5^2", 60),
    work("x^2-10x+25=16+25", 60),
    work("(x-5)^2=41", 60),
    work("x-5=@!41ﾝ", 60),
    result("x=5@!41ﾝ", 70),
};

// Lines holding a stacked fraction stand 80 below the line before.
constexpr Step kExercise1[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("練習問題① 解答", 3),
    label(60, "(1)"),
    first("x^2=64"),
    result("x=@8", 60),
    label(60, "(2)"),
    first("2x^2=14"),
    work("x^2=7", 60),
    result("x=@!7ﾝ", 60),
    right_column(),
    label(60, "(3)"),
    first("4x^2-11=0"),
    work("4x^2=11", 60),
    work("x^2=ﾀ11/4ﾀ", 80),
    work(" x=@#ﾀ11/4ﾀﾝ", 80),
    result("x=@ﾀ!11ﾝ/2ﾀ", 80),
};

constexpr Step kExercise2[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("練習問題② 解答", 3),
    label(60, "(1)"),
    first("(x+1)^2=49"),
    work("x+1=@7", 60),
    work("x=-1@7", 60),
    work(" x=-1+7 ,x=-1-7", 60),
    result("x=6,-8", 60),
    right_column(),
    label(60, "(2)"),
    first("8(x-3)^2-56=0"),
    work("8(x-3)^2=56", 60),
    work("(x-3)^2=7", 60),
    work("x-3=@!7ﾝ", 60),
    result("x=3@!7ﾝ", 60),
};

constexpr Step kExercise3[] = {
    wipe_page(shell::kWritingAreaDeep),
    left_column(),
    heading("練習問題③ 解答", 3),
    label(60, "(1)"),
    first("x^2+6x=4"),
    work("x^2+6x+3^2=4+9", 60),
    work("(x+3)^2=13", 60),
    work("x+3=@!13ﾝ", 60),
    result("x=-3@!13ﾝ", 60),
    right_column(),
    label(60, "(2)"),
    first("x^2+2x-2=0"),
    work("x^2+2x=2", 60),
    work("x^2+2x+1^2=2+1", 60),
    work("(x+1)^2=3", 60),
    work("x+1=@!3ﾝ", 60),
    result("x=-1@!3ﾝ", 60),
};

}  // namespace

void show_q6_answer_page(shell::Lesson& L) { run_steps(L, kQ6); }
void show_exercise1_answer_page(shell::Lesson& L) { run_steps(L, kExercise1); }
void show_exercise2_answer_page(shell::Lesson& L) { run_steps(L, kExercise2); }
void show_exercise3_answer_page(shell::Lesson& L) { run_steps(L, kExercise3); }

}  // namespace pelimar
