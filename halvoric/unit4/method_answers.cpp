// Six worked answers, each headed by its number and the method it uses, one answer per key:
// (1) to (4) in two columns, then (5) and (6) on a second screen. The wipes reach 1320 x 1300.
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit4/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr std::string_view kSquareRoots = "平方根の考えを使う ";
constexpr std::string_view kFactoring = "因数分解を使う ";
constexpr std::string_view kFormula = "解の公式を使う ";

// Each answer: its number in colour 0, its method right after it in colour 3 (shell/pages/answer_rows.h).
// Lines 54 right of the numbers, 50 apart; (1) and (4) 60 below the line before, (6) 70,
// the formula lines of (5) 90. The right column and the second screen begin with a number at
// their top line. The last three lines of (6) stand beside its first three, at x 441.
constexpr Step kMethodAnswers[] = {
    wipe_page(shell::kWritingArea),
    column({.label_x = 30, .line_x = 84, .top = 20}),
    heading("解答例", 7),
    key_wait(),
    label(60, "(1)", 0),
    after(kSquareRoots, 3),
    work("(x+3)^2=16"),
    work("x+3=4,x+3=-4"),
    work("x=4-3,x=-4-3"),
    result("x=1,-7"),
    key_wait(),
    label(50, "(2)", 0),
    after(kFactoring, 3),
    work("x^2-x-6=0"),
    work("(x-3)(x+2)=0"),
    result("x=3,-2"),
    key_wait(),
    column({.label_x = 480, .line_x = 534, .top = 30}),
    label(0, "(3)", 0),
    after(kFactoring, 3),
    work("x^2-4x=21"),
    work("x^2-4x-21=0"),
    work("(x-7)(x+3)=0"),
    result("x=7,-3"),
    key_wait(),
    label(60, "(4)", 0),
    after(kSquareRoots, 3),
    work("3x^2-27=0"),
    work("3x^2=27 x^2=9"),
    result("x=@3"),
    key_wait(),
    wipe_page(shell::kWritingArea),
    column({.label_x = 30, .line_x = 84, .top = 20}),
    label(0, "(5)", 0),
    after(kFormula, 3),
    work("x^2+12x+21=0  解の公式に、"),
    work(" a=1,b=12,c=21", 50, 3),
    after(" を代入して"),
    work("x=ﾀ-12@!12^2-4*1*21ﾝ/2*1ﾀ", 90),
    work(" =ﾀ-12@!144-84ﾝ/2ﾀ", 90),
    after(" =ﾀ-12@!60ﾝ/2ﾀ"),
    work(" =ﾀ-12@2!15ﾝ/2ﾀ", 90),
    after(" =-6@!15ﾝ", 5),
    key_wait(),
    label(70, "(6)", 0),
    after(kFactoring, 3),
    work("4x^2+4x+1=0"),
    work("(2x+1)^2=0"),
    column({.label_x = 360, .line_x = 441, .top = 460}),
    work("2x+1=0", 0),
    work("2x=-1  "),
    result("x=-ﾀ1/2ﾀ"),
};

}  // namespace

void show_method_answers_page(shell::Lesson& L) { run_steps(L, kMethodAnswers); }

}  // namespace halvoric
