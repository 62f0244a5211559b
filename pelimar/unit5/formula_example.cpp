// Unit 5 page ②: the quadratic formula in a panel at the top right, then 3x^2+5x+1=0 solved
// with it on the left, a step per key.
#include "shell/pages/page_steps.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// The panel: a filled box (660, 30)-(1166, 390), border 3, fill 13, at the pen width in force.
void draw_formula_panel(shell::Lesson& L) { L.P.fill(660, 30, 1166, 390, 3, 13); }

constexpr Step kPage[] = {
    wipe_page(shell::kWritingAreaDeep),
    action(draw_formula_panel),
    cursor(660, 30),
    text_row(xi1(88), line(30), 5, "＜解の公式＞"),
    text_row(xi1(22), line(60), 0, "ax^2+bx+c=0 (a≠0)"),
    text_row(xi1(22), line(60), 0, " の解は"),
    text_row(xi1(22), line(100), 5, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
    key_wait(),
    cursor(44, 30),
    text_row(xi1(), line(), 0, "例　次の方程式を解きなさい。"),
    text_row(xi1(88), line(60), 3, "3x^2+5x+1=0"),
    key_wait(),
    text_row(xi1(44), line(60), 0, "解の公式に次の数を代入して"),
    text_row(xi1(88), line(60), 3, "a=3,b=5,c=1"),
    key_wait(),
    text_row(xi1(), line(100), 0, "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"),
    key_wait(),
    text_row(xi1(), line(120), 0, " =ﾀ-5@!25-12ﾝ/6ﾀ"),
    key_wait(),
    text_row(xi1(), line(120), 5, " =ﾀ-5@!13ﾝ/6ﾀ"),
};

}  // namespace

void show_formula_example_page(shell::Lesson& L) { run_steps(L, kPage); }

}  // namespace pelimar
