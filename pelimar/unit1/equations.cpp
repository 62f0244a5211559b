// Unit 1 pages ② and ③: which expressions are equations, which equations are quadratic,
// and how each is brought into the form (...)=0.
#include "shell/pages/page_steps.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// Slots 1 to 4 carry the second screen's rows across key waits. Each saving() keeps the place 44
// past the text just drawn, and the next group reads it back with xj(n), yj(n), then saves the
// same slot again. So row ③ grows from "7x=2x+15" to "5x-15=0" to "(一次式)=0" along y 90. A slot
// must be saved before it is read, and dropping the second saving would draw the kind over the
// rearranged form. The rearranged forms are worked by hand: ⑨ gives x^2-49-207, hence x^2-256=0.
constexpr Step kEquationPage[] = {
    wipe_window(),
    cursor(44, 30),
    text_row(xi1(), at(30), 0, "課1 次の式のうち方程式はどれですか。"),
    text_row(xi1(), line(60), 0, "①-3(x+2)  ②2x>3x+5  ③7x=2x+15  ④x+y=9"),
    text_row(xi1(), line(80), 0, "⑤x^2+2x+1  ⑥(x+1)(x+3)  ⑦(2!2ﾝ+1)(!2ﾝ-2)"),
    text_row(xi1(), line(80), 0, "⑧x^2-6x=-8  ⑨(x-7)(x+7)=207"),
    key_wait(),
    text_row(xi1(), line(80), 2, "答　"),
    text_row(after_text(), line(), 3, "③,④,⑧,⑨　"),
    key_wait(),
    text_row(xi1(44), line(80), 0, "まだわかっていない数を表す"),
    text_row(after_text(), line(), 3, "文字をふくむ等式"),
    text_row(xi1(44), line(80), 0, "を"),
    text_row(after_text(), line(), 5, "方程式"),
    text_row(after_text(), line(), 0, "という。"),
    key_wait(),
    // Second screen: the four equations, their form (...)=0 and their kind, 44 apart.
    wipe_window(),
    cursor(44, 30),
    text_row(xi1(), at(30), 0, "課1の方程式を整理すると"),
    text_row(xi1(), line(60), 0, "③7x=2x+15").saving(1, 44),
    text_row(xi1(), line(60), 0, "④x+y=9").saving(2, 44),
    text_row(xi1(), line(60), 0, "⑧x^2-6x=-8").saving(3, 44),
    text_row(xi1(), line(60), 0, "⑨(x-7)(x+7)=207").saving(4, 44),
    key_wait(),
    text_row(xj(1), yj(1), 3, "5x-15=0").saving(1, 44),
    text_row(xj(2), yj(2), 3, "x+y-9=0").saving(2, 44),
    text_row(xj(3), yj(3), 3, "x^2-6x+8=0").saving(3, 44),
    text_row(xj(4), yj(4), 3, "x^2-256=0").saving(4, 44),
    key_wait(),
    text_row(xj(1), yj(1), 5, "(一次式)=0"),
    text_row(xj(2), yj(2), 5, "(一次式)=0"),
    text_row(xj(3), yj(3), 5, "(二次式)=0"),
    text_row(xj(4), yj(4), 5, "(二次式)=0"),
    key_wait(),
    text_row(xi1(), line(60), 0, "③,④を"),
    text_row(after_text(), line(), 5, "一次方程式"),
    text_row(after_text(), line(), 0, "という。"),
    text_row(xi1(), line(60), 0, "⑧,⑨を"),
    key_wait(),
    text_row(after_text(), line(), 5, "二次方程式"),
    text_row(after_text(), line(), 0, "という。"),
    key_wait(),
    text_row(xi1(), line(80), 0, "文字の種類までふくめると、"),
    key_wait(),
    text_row(after_text(), line(), 0, "③を"),
    text_row(after_text(), line(), 3, "一元一次方程式"),
    text_row(after_text(), line(), 0, "、"),
    key_wait(),
    text_row(xi1(), line(60), 0, "④を"),
    text_row(after_text(), line(), 3, "二元一次方程式"),
    text_row(after_text(), line(), 0, "、"),
    key_wait(),
    text_row(after_text(), line(), 0, "⑧,⑨を"),
    text_row(after_text(), line(), 3, "一元二次方程式"),
    text_row(after_text(), line(), 0, "という。"),
};

// The answer and the working are fixed text, so a changed equation needs both changed with it. ③
// is left out of the answer because x^2 stands on both sides and cancels, leaving -3x+1=0, while ④
// multiplies out to x^2-x-2=0. ② already has the form (...)=0 and gets no working.
constexpr Step kQuadraticEquationPage[] = {
    wipe_window(),
    cursor(44, 30),
    text_row(xi1(), at(30), 0, "課2 次の方程式のうち二次方程式はどれですか。"),
    text_row(xi1(), line(60), 0, "①x^2=x  ②x^2+5x+6=0"),
    text_row(xi1(), line(80), 0, "③x^2+1=3x+x^2  ④(x+1)(x-2)=0"),
    key_wait(),
    text_row(xi1(), line(80), 3, "答　"),
    text_row(after_text(), line(), 5, "①,②,④"),
    key_wait(),
    text_row(after_text(44), line(), 3, "(xの二次式)=0 なら二次方程式"),
    key_wait(),
    text_row(xi1(), line(60), 0, "①x^2=x"),
    key_wait(),
    text_row(after_text(44), line(), 3, "x^2-x=0"),
    key_wait(),
    text_row(xi1(), line(70), 0, "③x^2+1=3x+x^2"),
    key_wait(),
    text_row(xi1(44), line(60), 0, "x^2-x^2-3x+1=0 "),
    key_wait(),
    text_row(after_text(44), line(), 3, "-3x+1=0"),
    key_wait(),
    text_row(xi1(), line(70), 0, "④(x+1)(x-2)=0"),
    key_wait(),
    text_row(after_text(44), line(), 3, "x^2-x-2=0"),
};

}  // namespace

// Takes eleven key presses, the third of which clears the first screen; the last row has no key
// wait after it.
void show_equation_page(shell::Lesson& L) { run_steps(L, kEquationPage); }

// Takes nine key presses on a single screen, again with none after the last row.
void show_quadratic_equation_page(shell::Lesson& L) { run_steps(L, kQuadraticEquationPage); }

}  // namespace pelimar
