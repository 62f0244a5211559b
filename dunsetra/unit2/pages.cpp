// Unit 2: integer problems solved with a quadratic equation, one worked step a key. ① two
// consecutive integers whose squares add up to 85, ② the same with 145, ③ three consecutive
// integers whose two smaller ones multiply to the sum of all three.
#include "dunsetra/unit2/pages.h"

#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Here work() first moves the line down by its second argument and then writes, while after()
// continues the text last written, so an after() has to keep its place behind its own line, with
// at most a key wait between. The left column runs from y 130 through eight rows of 55 to 570;
// cursor(660, 110) then puts the next row at 165. The root -7 also solves the equation, since
// 49+36=85, and is dropped only because x must be positive.
constexpr Step kExample[] = {
    wipe_page(shell::kWritingArea),
    layout(40, 80, 30),
    text_row(xi0(), at(30), 3, "例題1 "),
    after("連続する2つの正の整数があり、それぞれを"),
    text_row(xi1(20), line(50), 0, "2乗した数の和が85である。この2つの整数を求めなさい。"),
    text_row(xi1(-44), line(50), 7, "<解答>"),
    key_wait(),
    work("小さい整数を", 55),
    after("x", 3),
    after("とすると"),
    key_wait(),
    work("大きい整数は ", 55),
    key_wait(),
    after("x+1", 3),
    key_wait(),
    work("2乗した数の和が85 だから", 55),
    key_wait(),
    work("x^2+(x+1)^2=85", 55, 3),
    key_wait(),
    work("x^2+(x^2+2x+1)=85", 55),
    key_wait(),
    work("x^2+x^2+2x+1-85=0", 55),
    key_wait(),
    work("2x^2+2x-84=0", 55),
    key_wait(),
    work("x^2+x-42=0", 55),
    key_wait(),
    cursor(660, 110),
    work("(x+7)(x-6)=0", 55),
    key_wait(),
    work("x=-7,6", 55, 7),
    key_wait(),
    work("xは正の整数", 55, 3),
    after("だから"),
    key_wait(),
    work("x=-7は問題にあわない。", 55),
    key_wait(),
    work("x=6のとき、2数は", 55),
    after("6,7", 3),
    after("となり"),
    key_wait(),
    work("これらは問題にあっている。", 60),
    key_wait(),
    result("答 6と7", 60),
    key_wait(),
    text_row(at(484), at(590), 7, "教科書P82 問2,問3　をしなさい。"),
};

// Rows with no key wait between them appear together, so one key brings the whole expansion down
// to 2x^2+2x-144=0. Halving that gives x^2+x-72=0. Of its roots, 8 gives 64+81=145; -9 gives the
// same sum but is not positive.
constexpr Step kQ2Answer[] = {
    wipe_page(shell::kWritingArea),
    cursor(44, 30),
    text_row(xi1(44), at(30), 3, "<問2 解答>"),
    key_wait(),
    work("小さい整数をxとすると", 60, 3),
    work("2乗した数の和が145 だから", 60),
    key_wait(),
    work("x^2+(x+1)^2=145", 55, 3),
    key_wait(),
    work("x^2+(x^2+2x+1)=145", 55),
    work("x^2+x^2+2x+1-145=0", 55),
    work("2x^2+2x-144=0", 55),
    key_wait(),
    work("x^2+x-72=0", 55),
    key_wait(),
    work("(x+9)(x-8)=0", 55),
    key_wait(),
    work("x=-9,8", 55, 7),
    cursor(660, 110),
    key_wait(),
    work("xは正の整数", 55, 3),
    after("だから"),
    work("x=-9は問題にあわない。", 55),
    key_wait(),
    work("x=8のとき、2数は", 55),
    after("8,9", 3),
    after("となり"),
    work("これらは問題にあっている。", 60),
    key_wait(),
    result("答 8と9", 60),
};

// Taking x as the middle number reduces the sum to 3x, hence x^2-4x=0. It is factored, not divided
// by x, so the root 0 stays to be tested: -1,0,1 has product 0 and sum 0 but is not all positive,
// while 3,4,5 gives 3*4=12=3+4+5.
constexpr Step kQ3Answer[] = {
    wipe_page(shell::kWritingArea),
    cursor(44, 30),
    text_row(xi1(44), at(30), 3, "<問3 解答>"),
    key_wait(),
    work("まん中の正の整数をxとすると", 50, 3),
    key_wait(),
    work("3つの続いた整数は、", 60),
    work("x-1,x,x+1", 50, 3),
    key_wait(),
    work("小さい方の2つの数の積が", 60),
    work("3つの数の和に等しいから", 50),
    key_wait(),
    work("x(x-1)=(x-1)+x+(x+1)", 55, 3),
    key_wait(),
    work("x^2-x=x-1+x+x+1", 55),
    work("x^2-x=3x", 55),
    work("x^2-x-3x=0", 55),
    work("x^2-4x=0", 55),
    cursor(660, 30),
    key_wait(),
    // The second column begins on the title's line.
    work("x(x-4)=0", 0),
    key_wait(),
    work("x=0,4", 60, 3),
    key_wait(),
    work("x=0のとき、3つの整数は", 60),
    key_wait(),
    work("-1,0,1", 60, 3),
    key_wait(),
    work("となり、問題にあわない。", 60),
    key_wait(),
    work("x=4のとき、3つの整数は", 60),
    key_wait(),
    work("3,4,5", 60, 3),
    key_wait(),
    work("となり、これらは問題にあっている。", 60),
    key_wait(),
    result("答 3と4と5", 60),
};

}  // namespace

// No key wait closes the table, so the page returns as soon as its last row is drawn; a wait added
// there would cost an extra key before the menu.
void show_integer_example_page(shell::Lesson& L) { run_steps(L, kExample); }
void show_integer_q2_answer_page(shell::Lesson& L) { run_steps(L, kQ2Answer); }
void show_integer_q3_answer_page(shell::Lesson& L) { run_steps(L, kQ3Answer); }

}  // namespace dunsetra
