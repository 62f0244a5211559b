// Unit 2: integer problems solved with a quadratic equation, one worked step a key. ① two
// consecutive integers whose squares add up to 85, ② the same with 145, ③ three consecutive
// integers whose two smaller ones multiply to the sum of all three.
#include "applications/pages.h"
#include "shell/page_steps.h"

namespace applications {

namespace {

using namespace shell::steps;

// Rows are placed relative to the one before: line(55) goes 55 down, line() stays, and end()
// continues after the last text, which lets one sentence change colour. A row added or removed
// therefore shifts the rows below it, up to the next cursor step. The first column ends at y 570,
// and cursor(660, 110) starts the second, so the factored equation stands at 110 + 55 = 165. The
// closing row uses at() for both coordinates and stays put. The numbers hold: 7 * -6 = -42 and 7 -
// 6 = 1 give the roots -7 and 6, and 36 + 49 = 85.
constexpr Step kExample[] = {
    wipe_page(1320, 1300),
    layout(40, 80, 30),
    text_row(xi0(), at(30), 3, "例題1 "),
    text_row(end(), line(), 0, "連続する2つの正の整数があり、それぞれを"),
    text_row(xi1(20), line(50), 0, "2乗した数の和が85である。この2つの整数を求めなさい。"),
    text_row(xi1(-44), line(50), 7, "<解答>"),
    key_wait(),
    text_row(xi1(), line(55), 0, "小さい整数を"),
    text_row(end(), line(), 3, "x"),
    text_row(end(), line(), 0, "とすると"),
    key_wait(),
    text_row(xi1(), line(55), 0, "大きい整数は "),
    key_wait(),
    text_row(end(), line(), 3, "x+1"),
    key_wait(),
    text_row(xi1(), line(55), 0, "2乗した数の和が85 だから"),
    key_wait(),
    text_row(xi1(), line(55), 3, "x^2+(x+1)^2=85"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+(x^2+2x+1)=85"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+x^2+2x+1-85=0"),
    key_wait(),
    text_row(xi1(), line(55), 0, "2x^2+2x-84=0"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+x-42=0"),
    key_wait(),
    cursor(660, 110),
    text_row(xi1(), line(55), 0, "(x+7)(x-6)=0"),
    key_wait(),
    text_row(xi1(), line(55), 7, "x=-7,6"),
    key_wait(),
    text_row(xi1(), line(55), 3, "xは正の整数"),
    text_row(end(), line(), 0, "だから"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x=-7は問題にあわない。"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x=6のとき、2数は"),
    text_row(end(), line(), 3, "6,7"),
    text_row(end(), line(), 0, "となり"),
    key_wait(),
    text_row(xi1(), line(60), 0, "これらは問題にあっている。"),
    key_wait(),
    text_row(xi1(), line(60), 5, "答 6と7"),
    key_wait(),
    text_row(at(484), at(590), 7, "教科書P82 問2,問3　をしなさい。"),
};

// Rows with no key_wait between them appear on the same key, so the nine waits here are the nine
// keys the page takes. The cursor step stands before its wait and draws nothing; the next row then
// opens the second column at y 165. Check of the answer: 64 + 81 = 145.
constexpr Step kQ2Answer[] = {
    wipe_page(1320, 1300),
    cursor(44, 30),
    text_row(xi1(44), at(30), 3, "<問2 解答>"),
    key_wait(),
    text_row(xi1(), line(60), 3, "小さい整数をxとすると"),
    text_row(xi1(), line(60), 0, "2乗した数の和が145 だから"),
    key_wait(),
    text_row(xi1(), line(55), 3, "x^2+(x+1)^2=145"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+(x^2+2x+1)=145"),
    text_row(xi1(), line(55), 0, "x^2+x^2+2x+1-145=0"),
    text_row(xi1(), line(55), 0, "2x^2+2x-144=0"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+x-72=0"),
    key_wait(),
    text_row(xi1(), line(55), 0, "(x+9)(x-8)=0"),
    key_wait(),
    text_row(xi1(), line(55), 7, "x=-9,8"),
    cursor(660, 110),
    key_wait(),
    text_row(xi1(), line(55), 3, "xは正の整数"),
    text_row(end(), line(), 0, "だから"),
    text_row(xi1(), line(55), 0, "x=-9は問題にあわない。"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x=8のとき、2数は"),
    text_row(end(), line(), 3, "8,9"),
    text_row(end(), line(), 0, "となり"),
    text_row(xi1(), line(60), 0, "これらは問題にあっている。"),
    key_wait(),
    text_row(xi1(), line(60), 5, "答 8と9"),
};

// Taking the middle integer as x makes the sum 3x, so x(x-1) = 3x becomes x^2-4x = 0. The product
// is factored, not divided by x, because division would lose the root 0. That root solves the
// equation with -1, 0, 1, but these are not all positive, so it is turned down in words. The root
// 4 gives 3 * 4 = 12 = 3 + 4 + 5.
constexpr Step kQ3Answer[] = {
    wipe_page(1320, 1300),
    cursor(44, 30),
    text_row(xi1(44), at(30), 3, "<問3 解答>"),
    key_wait(),
    text_row(xi1(), line(50), 3, "まん中の正の整数をxとすると"),
    key_wait(),
    text_row(xi1(), line(60), 0, "3つの続いた整数は、"),
    text_row(xi1(), line(50), 3, "x-1,x,x+1"),
    key_wait(),
    text_row(xi1(), line(60), 0, "小さい方の2つの数の積が"),
    text_row(xi1(), line(50), 0, "3つの数の和に等しいから"),
    key_wait(),
    text_row(xi1(), line(55), 3, "x(x-1)=(x-1)+x+(x+1)"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2-x=x-1+x+x+1"),
    text_row(xi1(), line(55), 0, "x^2-x=3x"),
    text_row(xi1(), line(55), 0, "x^2-x-3x=0"),
    text_row(xi1(), line(55), 0, "x^2-4x=0"),
    cursor(660, 30),
    key_wait(),
    // The second column begins on the title's line.
    text_row(xi1(), line(0), 0, "x(x-4)=0"),
    key_wait(),
    text_row(xi1(), line(60), 3, "x=0,4"),
    key_wait(),
    text_row(xi1(), line(60), 0, "x=0のとき、3つの整数は"),
    key_wait(),
    text_row(xi1(), line(60), 3, "-1,0,1"),
    key_wait(),
    text_row(xi1(), line(60), 0, "となり、問題にあわない。"),
    key_wait(),
    text_row(xi1(), line(60), 0, "x=4のとき、3つの整数は"),
    key_wait(),
    text_row(xi1(), line(60), 3, "3,4,5"),
    key_wait(),
    text_row(xi1(), line(60), 0, "となり、これらは問題にあっている。"),
    key_wait(),
    text_row(xi1(), line(60), 5, "答 3と4と5"),
};

}  // namespace

// The tables are constant and start with a wipe, so a page replays the same steps on each visit.
void show_integer_example_page(shell::Lesson& L) { run_steps(L, kExample); }
void show_integer_q2_answer_page(shell::Lesson& L) { run_steps(L, kQ2Answer); }
void show_integer_q3_answer_page(shell::Lesson& L) { run_steps(L, kQ3Answer); }

}  // namespace applications
