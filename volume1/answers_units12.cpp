// Worked answers of the exercises set in units 1 and 2: 問1 (unit 1), 問2 and 問3 (unit 2).
// Only the heading is drawn before the first key; then the whole solution.
#include "shell/page_steps.h"
#include "volume1/unit1_pages.h"
#include "volume1/unit2_pages.h"

namespace volume1 {

namespace {

using namespace shell::steps;

// x = 1, 2, 3, 4 substituted into x^2-5x+6; the answer stands on the line of x = 3.
constexpr Step kQ1[] = {
    wipe(0, 0, 1760, 1800),
    cursor(72, 30),
    text_row(xi1(836), line(), 7, "問1 解答"),
    key_wait(),
    text_row(xi1(-36), line(), 7, "x^2-5x+6　にx=1,2,3,4 を代入する。"),
    text_row(xi1(-36), line(60), 3, "①x=1 を代入して"),
    text_row(xi1(), line(60), 0, "左辺=1^2-5*1+6=1-5+6=2≠右辺"),
    text_row(xi1(-36), line(60), 3, "②x=2 を代入して"),
    text_row(xi1(), line(60), 0, "左辺=2^2-5*2+6=4-10+6=0=右辺"),
    text_row(xi1(-36), line(60), 3, "③x=3 を代入して"),
    text_row(xi1(), line(60), 0, "左辺=3^2-5*3+6=9-15+6=0=右辺"),
    text_row(xi1(-36), line(60), 3, "④x=4 を代入して"),
    text_row(xi1(), line(60), 0, "左辺=4^2-5*4+6=16-20+6=2≠右辺"),
    text_row(end(132), line(-120), 5, "解は 2と3"),
};

constexpr Step kQ2[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 7, "問2 解答"),
    key_wait(),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "2x^2=18"),
    text_row(xi1(), line(60), 0, "x^2=9"),
    text_row(xi1(), line(60), 5, "x=@3"),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "5x^2=35"),
    text_row(xi1(), line(60), 0, "x^2=7"),
    text_row(xi1(), line(60), 5, "x=@!7ﾝ"),
    text_row(xi0(), line(60), 3, "(3)"),
    text_row(xi1(), line(), 0, "7x^2=70"),
    text_row(xi1(), line(60), 0, "x^2=10"),
    text_row(xi1(), line(60), 5, "x=@!10ﾝ"),
};

// Each root is simplified on its own line; part (3) opens a second column.
constexpr Step kQ3[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 7, "問3 解答"),
    key_wait(),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "2x^2-36=0"),
    text_row(xi1(), line(60), 0, "2x^2=36"),
    text_row(xi1(), line(60), 0, "x^2=18"),
    text_row(xi1(), line(60), 0, "x=@!18ﾝ"),
    text_row(end(), line(), 5, "=@3!2ﾝ"),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "5x^2-60=0"),
    text_row(xi1(), line(60), 0, "5x^2=60"),
    text_row(xi1(), line(60), 0, "x^2=12"),
    text_row(xi1(), line(60), 0, "x=@!12ﾝ"),
    text_row(end(), line(), 5, "=@2!3ﾝ"),
    layout(480, 561, 30),
    text_row(xi0(), line(60), 3, "(3)"),
    text_row(xi1(), line(), 0, "9x^2-2=0"),
    text_row(xi1(), line(60), 0, "9x^2=2"),
    text_row(xi1(), line(80), 0, "x^2=ﾀ2/9ﾀ"),
    text_row(xi1(), line(80), 0, "x=@#ﾀ2/9ﾀﾝ"),
    text_row(end(), line(), 5, "=@ﾀ!2ﾝ/3ﾀ"),
};

}  // namespace

void show_q1_answer(shell::Lesson& L) { run_steps(L, kQ1); }

void show_q2_answer(shell::Lesson& L) { run_steps(L, kQ2); }

void show_q3_answer(shell::Lesson& L) { run_steps(L, kQ3); }

}  // namespace volume1
