// Unit 1 page ⑦: what a quadratic equation, its solutions and solving it are.
#include "shell/pages/page_steps.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// The numbered statements start 72 pixels left of XI1, their continuation lines at XI1.
constexpr Step kPage[] = {
    cursor(108, 30),
    wipe_page(shell::kWritingArea.w, 1500),
    text_row(xi1(-44), at(30), 3, " <二次方程式、解> "),
    text_row(xi1(-72), line(80), 0, "1 x^2+2x+5=0 のように、(xの二次式)=0 "),
    text_row(xi1(), line(60), 0, "の形に整理できる方程式を"),
    text_row(after_text(), line(), 5, "二次方程式"),
    text_row(after_text(), line(), 0, "という。"),
    key_wait(),
    text_row(xi1(), line(60), 3, "ax^2+bx+c=0 (a≠0)"),
    key_wait(),
    text_row(xi1(-72), line(90), 0, "2 二次方程式を成り立たせる文字の値を、その方程式の"),
    text_row(xi1(), line(60), 5, "解"),
    text_row(after_text(), line(), 0, "といい、解をすべてもとめることを"),
    text_row(after_text(), line(), 5, "二次方程式を解く"),
    text_row(after_text(), line(), 0, "という。"),
    key_wait(),
    text_row(xi1(-72), line(90), 0, "3 二次方程式の解は"),
    text_row(after_text(), line(), 5, "2つ"),
    text_row(after_text(), line(), 0, "ある。"),
};

}  // namespace

void show_summary_page(shell::Lesson& L) { run_steps(L, kPage); }

}  // namespace pelimar
