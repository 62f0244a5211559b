// One equation, x^2+4x-5=0, solved three ways, one step per key: by factoring, by a square
// of a sum, and by the formula. The result of the second way and the whole third way stand in
// a right-hand column placed from where the first way's equation ended.
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit4/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// The right-hand column: its label column 40 after the saved place 1 (the end of the first
// equation's line, 40 further on), its lines 34 further on, from that line.
void open_right_column(shell::Lesson& L, const SavedPlaces& saved) {
  L.XI0 = saved[1].x + 40;
  L.XI1 = L.XI0 + 34;
  L.YI1 = saved[1].y;
}

// Lines 50 apart; 60 before the labels ② and ③, 80 from the coefficients down to the
// formula, 90 between the formula lines, 70 down to the result. In the right column the
// label ③ stands at the line column itself.
constexpr Step kThreeMethods[] = {
    wipe_window(),
    layout(40, 74, 30),
    text_row(xi0(), line(), 0, "課1 次の方程式を①～③の方法で解きなさい。"),
    text_row(xi1(), line(50), 3, "①因数分解　②平方根の考え(x+m)^2=n　③解の公式"),
    label(50, "①"),
    first(" x^2+4x-5=0").saving(1, 40),
    key_wait(),
    work("(x-1)(x+5)=0"),
    key_wait(),
    result("x=1,x=-5", 50, 40),
    key_wait(),
    label(60, "②"),
    after("x^2+4x-5=0"),
    key_wait(),
    work("x^2+4x=5"),
    key_wait(),
    work("x^2+4x+2^2=5+4"),
    key_wait(),
    work("(x+2)^2=9"),
    key_wait(),
    work("x+2=@3"),
    key_wait(),
    work("x+2=3,x+2=-3"),
    key_wait(),
    work("x=3-2,x=-3-2"),
    key_wait(),
    action(open_right_column),
    result("x=1,x=-5", 0, 40).kept(),
    key_wait(),
    text_row(xi1(), line(60), 3, "③"),
    after("x^2+4x-5=0   解の公式に"),
    text_row(xi1(88), line(50), 3, "a="),
    key_wait(),
    after("1,b=", 3),
    key_wait(),
    after("4,c=", 3),
    key_wait(),
    after("-5", 3),
    after(" を代入して"),
    key_wait(),
    work("x=ﾀ-4@!4^2-4*1*(-5)ﾝ/2*1ﾀ", 80),
    key_wait(),
    work(" =ﾀ-4@!16+20ﾝ/2ﾀ", 90),
    key_wait(),
    after(" =ﾀ-4@!36ﾝ/2ﾀ"),
    key_wait(),
    work(" =ﾀ-4@6/2ﾀ", 90),
    key_wait(),
    after(" =ﾀ-4+6/2ﾀ,ﾀ-4-6/2ﾀ"),
    key_wait(),
    after(" =ﾀ2/2ﾀ,ﾀ-10/2ﾀ"),
    key_wait(),
    result(" x=1,-5", 70),
    key_wait(),
    // The note: both lines from the end of the result, 40 on.
    text_row(after_text(40), line(), 7, "教科書P78の問題を解き、").kept(),
    text_row(after_text(40), line(50), 7, "気づきをまとめよう。").kept(),
};

}  // namespace

void show_three_methods_page(shell::Lesson& L) { run_steps(L, kThreeMethods); }

}  // namespace halvoric
