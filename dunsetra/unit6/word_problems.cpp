// Unit 6 pages ④, ⑤ and ⑧: short word problems without a figure, paced by key waits: the
// coefficient of x^2-ax+5=0 and the number 120 less; two integers 4 apart whose product
// is 45; the diagonals of a polygon.
#include "dunsetra/review_frame.h"
#include "dunsetra/unit6/pages.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Exercise 4, then, after a key, exercise 5 in a column of its own beside it.
constexpr Step kCoefficient[] = {
    action<review_header, 6, 4, 1>(),
    text_row(xi0(), line(60), 0, "x^2-ax+5=0 に"),
    after("x=5", 3),
    after("を代入して", 3),
    work("5^2-5*a+5=0"),
    work("25-5a+5=0"),
    work("5a=30"),
    work("a=6", 50, 3),
    text_row(xi0(), line(60), 0, "もう1つの解は、"),
    text_row(xi0(), line(60), 0, "x^2-6x+5=0 を解いて"),
    work("(x-1)(x-5)=0"),
    work("x=1,5", 50, 3),
    result("答 a=6,もう1つの解は1"),
    key_wait(),
    layout(680, 680 + 27, 30),
    action([](shell::Lesson& L) { column_number_box(L, L.XI0, "5", 48); }),
    work("2xはx^2より120小さいから", 60, 3),
    work("2x=x^2-120"),
    work("x^2-2x-120=0"),
    work("(x-12)(x+10)=0"),
    work("x=12,-10", 50, 3),
    work("これらは問題にあっている。"),
    result("答 xは12と-10"),
};

// Ten keys reveal the working one part at a time.
constexpr Step kTwoIntegers[] = {
    action<review_header, 6, 5, 1>(),
    work("小さい整数を", 55),
    after("x", 3),
    after("とすると"),
    work("差が4だから、大きい整数は ", 55),
    key_wait(),
    after("x+4", 3),
    key_wait(),
    work("積が45 だから", 55),
    key_wait(),
    work("x(x+4)=45", 55, 3),
    key_wait(),
    work("x^2+4x-45=0", 55),
    key_wait(),
    work("(x+9)(x-5)=0", 55),
    key_wait(),
    text_row(after_text(80), line(), 7, "x=-9,5"),
    key_wait(),
    work("x=-9のとき、2数は", 55),
    after("-9,-5", 3),
    key_wait(),
    work("x=5のとき、2数は", 55),
    after("5,9", 3),
    after("となり"),
    key_wait(),
    work("両方とも問題にあっている。", 60),
    key_wait(),
    result("答 -9と-5,5と9", 60),
};

// Each problem number waits for a key before its working; the rest of (3) goes on in a
// column beside the header.
constexpr Step kDiagonals[] = {
    action<review_header, 6, 8, 1>(),
    label(55, "(1)"),
    key_wait(),
    after("点Cから点Gまでひけるから"),
    result("5本", 55),
    label(55, "(2)"),
    key_wait(),
    after("8*5/2="),
    after("20(本)", 5),
    label(75, "(3)"),
    key_wait(),
    after("ﾀn(n-3)/2ﾀ=44"),
    work("n(n-3)=88", 70),
    work("n^2-3n-88=0", 55),
    work("(n-11)(n+8)=0", 55),
    work("n=11,-8", 55, 3),
    cursor(660, 0),
    work("nは正の数だから、", 55),
    work("n=-8 は問題にあわない。", 55),
    work("n=11 は問題にあっている。", 55),
    result("答 十一角形", 60),
};

}  // namespace

void show_review6_coefficient_page(shell::Lesson& L) { run_steps(L, kCoefficient); }

void show_review6_two_integers_page(shell::Lesson& L) { run_steps(L, kTwoIntegers); }

void show_review6_diagonals_page(shell::Lesson& L) { run_steps(L, kDiagonals); }

}  // namespace dunsetra
