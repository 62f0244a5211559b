// The summary of unit 4: what solving one equation three ways showed, then how to choose a
// method, a few rows per key.
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit4/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// A rule: its number and lead words as a label in colour 0, 70 below the line before, its
// conclusion or case right after them in colour 3, further rows at the line column
// (shell/pages/answer_rows.h).
//
// The second screen's first example keeps its formula although it has no real roots: it is
// there for the shape of its coefficient of x squared.
constexpr Step kSummary[] = {
    wipe_window(),
    cursor(44, 30),
    heading("課1 ①～③の方法で解いて、わかったこと。", 0),
    text_row(xi1(132), line(60), 3, "①因数分解　②平方根の考え(x+m)^2=n　③解の公式"),
    key_wait(),
    work("(1) 解はすべて同じ", 70),
    key_wait(),
    work("(2) 因数分解を利用する方法が速い。", 70),
    key_wait(),
    wipe_window(),
    left_column(),
    heading("<解く方法の選び方>"),
    key_wait(),
    label(70, "(1)因数分解できる", 0),
    after("⇒因数分解を利用", 3),
    work("因数分解できない"),
    after("⇒平方根の考えか、解の公式を利用", 3),
    key_wait(),
    label(70, "(2)特に、", 0),
    after("解の公式を利用する場合", 3),
    work("3x^2-5x+3=0…x^2の係数が1以外"),
    key_wait(),
    label(70, "(3)特に、", 0),
    after("平方根の考えを利用する場合", 3),
    work("2x^2=8…x^2と数の項だけ"),
    work("(x+2)^2+5=0…(　)^2と数の項だけ"),
    work("x^2+18x+3=0…xの係数が大きい"),
};

}  // namespace

void show_method_summary_page(shell::Lesson& L) { run_steps(L, kSummary); }

}  // namespace halvoric
