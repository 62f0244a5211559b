// Unit 5 pages ⑥ and ⑦: two consecutive integers whose squares add up to 113; the rectangle
// 3 cm wider than high with an area of 40 cm^2. Each is drawn whole, without a key wait.
#include "applications/review_frame.h"
#include "applications/review_pages.h"
#include "shell/page_steps.h"

namespace applications {

namespace {

using namespace shell::steps;

// Lines start at XI1 = XI0 = 40; a colour change inside a line is a text of its own.
constexpr Step kConsecutiveIntegers[] = {
    action<review_header, 5, 6, 1>(),
    text_row(xi1(), line(60), 0, "連続する2つの整数のうち、小さい方の整数を"),
    text_row(xi1(), line(50), 0, "xとすると、大きい方の整数はx+1となり、"),
    text_row(xi1(), line(50), 0, "x^2+(x+1)^2="),
    text_row(end(), line(), 3, "113"),
    text_row(xi1(), line(50), 0, "x^2+(x^2+2x+1)="),
    text_row(end(), line(), 3, "113"),
    text_row(xi1(), line(50), 0, "2x^2+2x-"),
    text_row(end(), line(), 3, "112"),
    text_row(end(), line(), 0, "=0"),
    text_row(xi1(), line(50), 0, "x^2+x-"),
    text_row(end(), line(), 3, "56"),
    text_row(end(), line(), 0, "=0"),
    text_row(xi1(), line(50), 0, "(x+"),
    text_row(end(), line(), 3, "8"),
    text_row(end(), line(), 0, ")(x-"),
    text_row(end(), line(), 3, "7"),
    text_row(end(), line(), 0, ")=0"),
    text_row(end(80), line(), 0, "x="),
    text_row(end(), line(), 3, "-8"),
    text_row(end(), line(), 0, ","),
    text_row(end(), line(), 3, "7"),
    text_row(xi1(), line(50), 0, "xは正の数だから、x="),
    text_row(end(), line(), 3, "-8"),
    text_row(end(), line(), 0, "は問題にあわない。"),
    text_row(xi1(), line(50), 0, "x="),
    text_row(end(), line(), 3, "7"),
    text_row(end(), line(), 0, "のとき、求める2つの整数は"),
    text_row(xi1(), line(50), 3, "7"),
    text_row(end(), line(), 0, ","),
    text_row(end(), line(), 3, "8"),
    text_row(end(), line(), 0, "となり、これは問題にあっている。"),
    text_row(xi1(), line(50), 5, "　　2つの整数は、7と8"),
};

constexpr Step kRectangle[] = {
    action<review_header, 5, 7, 1>(),
    text_row(xi1(), line(60), 0, "長方形の縦の長さを xcm とすると、"),
    text_row(xi1(), line(50), 0, "横の長さは、(x+3)cm となるから、"),
    text_row(xi1(), line(50), 0, "x(x+3)=40"),
    text_row(xi1(), line(50), 0, "x^2+3x-40=0"),
    text_row(xi1(), line(50), 0, "(x+8)(x-5)=0"),
    text_row(xi1(), line(50), 0, "x=5,-8"),
    text_row(xi1(), line(50), 0, "x>0だから、x=-8は問題にあわない。"),
    text_row(xi1(), line(50), 0, "x=5のとき、横の長さは 5+3=8(cm)"),
    text_row(xi1(), line(50), 0, "で問題にあっている。"),
    text_row(xi1(), line(50), 5, "答　縦の長さ5cm、横の長さ8cm"),
};

}  // namespace

void show_review5_consecutive_integers_page(shell::Lesson& L) {
  run_steps(L, kConsecutiveIntegers);
}

void show_review5_rectangle_page(shell::Lesson& L) { run_steps(L, kRectangle); }

}  // namespace applications
