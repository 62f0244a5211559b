// Worked answer of the exercise set in unit 1, 問1. Only the heading is drawn before the first
// key; then the whole solution.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// x = 1, 2, 3, 4 substituted into x^2-5x+6; the answer stands on the line of x = 3.
constexpr Step kQ1[] = {
    wipe_window(),
    cursor(72, 30),
    text_row(xi1(836), line(), 7, "問1 解答"),
    key_wait(),
    text_row(xi1(-36), line(), 7, "x^2-5x+6　にx=1,2,3,4 を代入する。"),
    text_row(xi1(-36), line(60), 3, "①x=1 を代入して"),
    work("左辺=1^2-5*1+6=1-5+6=2≠右辺", 60),
    text_row(xi1(-36), line(60), 3, "②x=2 を代入して"),
    work("左辺=2^2-5*2+6=4-10+6=0=右辺", 60),
    text_row(xi1(-36), line(60), 3, "③x=3 を代入して"),
    work("左辺=3^2-5*3+6=9-15+6=0=右辺", 60),
    text_row(xi1(-36), line(60), 3, "④x=4 を代入して"),
    work("左辺=4^2-5*4+6=16-20+6=2≠右辺", 60),
    text_row(after_text(132), line(-120), 5, "解は 2と3"),
};

}  // namespace

void show_q1_answer_page(shell::Lesson& L) { run_steps(L, kQ1); }

}  // namespace pelimar
