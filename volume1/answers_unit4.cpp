// Worked answers of unit 4: 問6 (item ③), shown after one key, and the three exercises
// (items ④ to ⑥), each drawn whole at once. Headings in colour 3, second column at x 600.
#include "shell/page_steps.h"
#include "volume1/unit34_pages.h"

namespace volume1 {

namespace {

using namespace shell::steps;

// Half the coefficient of x squared and added to both sides, first as a power, then worked
// out; each part's solutions stand 70 below the root line.
constexpr Step kQ6[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 3, "問6 解答"),
    key_wait(),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "x^2+2x-4=0"),
    text_row(xi1(), line(60), 0, "x^2+2x=4"),
    text_row(xi1(), line(60), 0, "x^2+2x+1^2=4+1^2"),
    text_row(xi1(), line(60), 0, "x^2+2x+1=4+1"),
    text_row(xi1(), line(60), 0, "(x+1)^2=5"),
    text_row(xi1(), line(60), 0, "x+1=@!5ﾝ"),
    text_row(xi1(), line(70), 5, "x=-1@!5ﾝ"),
    layout(600, 681, 30),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "x^2-10x-16=0"),
    text_row(xi1(), line(60), 0, "x^2-10x=16"),
    text_row(xi1(), line(60), 0, "x^2-10x+5^2=16+5^2"),
    text_row(xi1(), line(60), 0, "x^2-10x+25=16+25"),
    text_row(xi1(), line(60), 0, "(x-5)^2=41"),
    text_row(xi1(), line(60), 0, "x-5=@!41ﾝ"),
    text_row(xi1(), line(70), 5, "x=5@!41ﾝ"),
};

// Lines holding a stacked fraction stand 80 below the line before.
constexpr Step kExercise1[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 3, "練習問題① 解答"),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "x^2=64"),
    text_row(xi1(), line(60), 5, "x=@8"),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "2x^2=14"),
    text_row(xi1(), line(60), 0, "x^2=7"),
    text_row(xi1(), line(60), 5, "x=@!7ﾝ"),
    layout(600, 681, 30),
    text_row(xi0(), line(60), 3, "(3)"),
    text_row(xi1(), line(), 0, "4x^2-11=0"),
    text_row(xi1(), line(60), 0, "4x^2=11"),
    text_row(xi1(), line(80), 0, "x^2=ﾀ11/4ﾀ"),
    text_row(xi1(), line(80), 0, " x=@#ﾀ11/4ﾀﾝ"),
    text_row(xi1(), line(80), 5, "x=@ﾀ!11ﾝ/2ﾀ"),
};

constexpr Step kExercise2[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 3, "練習問題② 解答"),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "(x+1)^2=49"),
    text_row(xi1(), line(60), 0, "x+1=@7"),
    text_row(xi1(), line(60), 0, "x=-1@7"),
    text_row(xi1(), line(60), 0, " x=-1+7 ,x=-1-7"),
    text_row(xi1(), line(60), 5, "x=6,-8"),
    layout(600, 681, 30),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "8(x-3)^2-56=0"),
    text_row(xi1(), line(60), 0, "8(x-3)^2=56"),
    text_row(xi1(), line(60), 0, "(x-3)^2=7"),
    text_row(xi1(), line(60), 0, "x-3=@!7ﾝ"),
    text_row(xi1(), line(60), 5, "x=3@!7ﾝ"),
};

constexpr Step kExercise3[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 3, "練習問題③ 解答"),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "x^2+6x=4"),
    text_row(xi1(), line(60), 0, "x^2+6x+3^2=4+9"),
    text_row(xi1(), line(60), 0, "(x+3)^2=13"),
    text_row(xi1(), line(60), 0, "x+3=@!13ﾝ"),
    text_row(xi1(), line(60), 5, "x=-3@!13ﾝ"),
    layout(600, 681, 30),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "x^2+2x-2=0"),
    text_row(xi1(), line(60), 0, "x^2+2x=2"),
    text_row(xi1(), line(60), 0, "x^2+2x+1^2=2+1"),
    text_row(xi1(), line(60), 0, "(x+1)^2=3"),
    text_row(xi1(), line(60), 0, "x+1=@!3ﾝ"),
    text_row(xi1(), line(60), 5, "x=-1@!3ﾝ"),
};

}  // namespace

void show_q6_answer(shell::Lesson& L) { run_steps(L, kQ6); }
void show_exercise1_answer(shell::Lesson& L) { run_steps(L, kExercise1); }
void show_exercise2_answer(shell::Lesson& L) { run_steps(L, kExercise2); }
void show_exercise3_answer(shell::Lesson& L) { run_steps(L, kExercise3); }

}  // namespace volume1
