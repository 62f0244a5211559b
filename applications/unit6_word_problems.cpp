// Unit 6 pages ④, ⑤ and ⑧: short word problems without a figure, paced by key waits: the
// coefficient of x^2-ax+5=0 and the number 120 less; two integers 4 apart whose product
// is 45; the diagonals of a polygon.
#include "applications/review_frame.h"
#include "applications/review_pages.h"
#include "shell/page_steps.h"

namespace applications {

namespace {

using namespace shell::steps;

// Exercise 4, then, after a key, exercise 5 in a column of its own beside it.
constexpr Step kCoefficient[] = {
    action([](shell::Lesson& L) { review_header(L, 6, 4); }),
    text_row(xi0(), line(60), 0, "x^2-ax+5=0 に"),
    text_row(end(), line(), 3, "x=5"),
    text_row(end(), line(), 3, "を代入して"),
    text_row(xi1(), line(50), 0, "5^2-5*a+5=0"),
    text_row(xi1(), line(50), 0, "25-5a+5=0"),
    text_row(xi1(), line(50), 0, "5a=30"),
    text_row(xi1(), line(50), 3, "a=6"),
    text_row(xi0(), line(60), 0, "もう1つの解は、"),
    text_row(xi0(), line(60), 0, "x^2-6x+5=0 を解いて"),
    text_row(xi1(), line(50), 0, "(x-1)(x-5)=0"),
    text_row(xi1(), line(50), 3, "x=1,5"),
    text_row(xi1(), line(50), 5, "答 a=6,もう1つの解は1"),
    key_wait(),
    layout(680, 680 + 27, 30),
    action([](shell::Lesson& L) { column_number_box(L, L.XI0, "5", 48); }),
    text_row(xi1(), line(60), 3, "2xはx^2より120小さいから"),
    text_row(xi1(), line(50), 0, "2x=x^2-120"),
    text_row(xi1(), line(50), 0, "x^2-2x-120=0"),
    text_row(xi1(), line(50), 0, "(x-12)(x+10)=0"),
    text_row(xi1(), line(50), 3, "x=12,-10"),
    text_row(xi1(), line(50), 0, "これらは問題にあっている。"),
    text_row(xi1(), line(50), 5, "答 xは12と-10"),
};

// Ten keys reveal the working one part at a time.
constexpr Step kTwoIntegers[] = {
    action([](shell::Lesson& L) { review_header(L, 6, 5); }),
    text_row(xi1(), line(55), 0, "小さい整数を"),
    text_row(end(), line(), 3, "x"),
    text_row(end(), line(), 0, "とすると"),
    text_row(xi1(), line(55), 0, "差が4だから、大きい整数は "),
    key_wait(),
    text_row(end(), line(), 3, "x+4"),
    key_wait(),
    text_row(xi1(), line(55), 0, "積が45 だから"),
    key_wait(),
    text_row(xi1(), line(55), 3, "x(x+4)=45"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x^2+4x-45=0"),
    key_wait(),
    text_row(xi1(), line(55), 0, "(x+9)(x-5)=0"),
    key_wait(),
    text_row(end(80), line(), 7, "x=-9,5"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x=-9のとき、2数は"),
    text_row(end(), line(), 3, "-9,-5"),
    key_wait(),
    text_row(xi1(), line(55), 0, "x=5のとき、2数は"),
    text_row(end(), line(), 3, "5,9"),
    text_row(end(), line(), 0, "となり"),
    key_wait(),
    text_row(xi1(), line(60), 0, "両方とも問題にあっている。"),
    key_wait(),
    text_row(xi1(), line(60), 5, "答 -9と-5,5と9"),
};

// Each problem number waits for a key before its working; the rest of (3) goes on in a
// column beside the header.
constexpr Step kDiagonals[] = {
    action([](shell::Lesson& L) { review_header(L, 6, 8); }),
    text_row(xi0(), line(55), 3, "(1)"),
    key_wait(),
    text_row(end(), line(), 0, "点Cから点Gまでひけるから"),
    text_row(xi1(), line(55), 5, "5本"),
    text_row(xi0(), line(55), 3, "(2)"),
    key_wait(),
    text_row(end(), line(), 0, "8*5/2="),
    text_row(end(), line(), 5, "20(本)"),
    text_row(xi0(), line(75), 3, "(3)"),
    key_wait(),
    text_row(end(), line(), 0, "ﾀn(n-3)/2ﾀ=44"),
    text_row(xi1(), line(70), 0, "n(n-3)=88"),
    text_row(xi1(), line(55), 0, "n^2-3n-88=0"),
    text_row(xi1(), line(55), 0, "(n-11)(n+8)=0"),
    text_row(xi1(), line(55), 3, "n=11,-8"),
    cursor(660, 0),
    text_row(xi1(), line(55), 0, "nは正の数だから、"),
    text_row(xi1(), line(55), 0, "n=-8 は問題にあわない。"),
    text_row(xi1(), line(55), 0, "n=11 は問題にあっている。"),
    text_row(xi1(), line(60), 5, "答 十一角形"),
};

}  // namespace

void show_review6_page4(shell::Lesson& L) { run_steps(L, kCoefficient); }

void show_review6_page5(shell::Lesson& L) { run_steps(L, kTwoIntegers); }

void show_review6_page8(shell::Lesson& L) { run_steps(L, kDiagonals); }

}  // namespace applications
