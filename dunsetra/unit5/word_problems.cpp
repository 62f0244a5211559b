// Unit 5 pages ⑥ and ⑦: two consecutive integers whose squares add up to 113; the rectangle
// 3 cm wider than high with an area of 40 cm^2. Each is drawn whole, without a key wait.
#include "dunsetra/review_frame.h"
#include "dunsetra/unit5/pages.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Lines start at XI1 = XI0 = 40; a colour change inside a line is a text of its own.
constexpr Step kConsecutiveIntegers[] = {
    action<review_header, 5, 6, 1>(),
    work("連続する2つの整数のうち、小さい方の整数を", 60),
    work("xとすると、大きい方の整数はx+1となり、", 50),
    work("x^2+(x+1)^2=", 50),
    after("113", 3),
    work("x^2+(x^2+2x+1)=", 50),
    after("113", 3),
    work("2x^2+2x-", 50),
    after("112", 3),
    after("=0"),
    work("x^2+x-", 50),
    after("56", 3),
    after("=0"),
    work("(x+", 50),
    after("8", 3),
    after(")(x-"),
    after("7", 3),
    after(")=0"),
    text_row(after_text(80), line(), 0, "x="),
    after("-8", 3),
    after(","),
    after("7", 3),
    work("xは正の数だから、x=", 50),
    after("-8", 3),
    after("は問題にあわない。"),
    work("x=", 50),
    after("7", 3),
    after("のとき、求める2つの整数は"),
    work("7", 50, 3),
    after(","),
    after("8", 3),
    after("となり、これは問題にあっている。"),
    result("　　2つの整数は、7と8", 50),
};

constexpr Step kRectangle[] = {
    action<review_header, 5, 7, 1>(),
    work("長方形の縦の長さを xcm とすると、", 60),
    work("横の長さは、(x+3)cm となるから、", 50),
    work("x(x+3)=40", 50),
    work("x^2+3x-40=0", 50),
    work("(x+8)(x-5)=0", 50),
    work("x=5,-8", 50),
    work("x>0だから、x=-8は問題にあわない。", 50),
    work("x=5のとき、横の長さは 5+3=8(cm)", 50),
    work("で問題にあっている。", 50),
    result("答　縦の長さ5cm、横の長さ8cm", 50),
};

}  // namespace

void show_review5_consecutive_integers_page(shell::Lesson& L) {
  run_steps(L, kConsecutiveIntegers);
}

void show_review5_rectangle_page(shell::Lesson& L) { run_steps(L, kRectangle); }

}  // namespace dunsetra
