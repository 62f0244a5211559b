// The summary of unit 4: what solving one equation three ways showed, then how to choose a
// method, a few rows per key.
#include "shell/page_steps.h"
#include "volume2/worked_pages.h"

namespace volume2 {

namespace {

using namespace shell::steps;

// A rule: its number and lead words at the label column, its conclusion or case in colour 3
// right after them, 70 below the line before.
constexpr Step rule(std::string_view lead) { return text_row(xi0(), line(70), 0, lead); }
constexpr Step conclusion(std::string_view t) { return text_row(end(), line(), 3, t); }
// A further row of a rule at the line column, 50 below.
constexpr Step row(std::string_view t) { return text_row(xi1(), line(50), 0, t); }

// The second screen's first example keeps its formula although it has no real roots: it is
// there for the shape of its coefficient of x squared.
constexpr Step kSummary[] = {
    wipe(0, 0, 1760, 1800),
    cursor(44, 30),
    text_row(xi1(), line(), 0, "課1 ①～③の方法で解いて、わかったこと。"),
    text_row(xi1(132), line(60), 3, "①因数分解　②平方根の考え(x+m)^2=n　③解の公式"),
    key_wait(),
    text_row(xi1(), line(70), 0, "(1) 解はすべて同じ"),
    key_wait(),
    text_row(xi1(), line(70), 0, "(2) 因数分解を利用する方法が速い。"),
    key_wait(),
    wipe(0, 0, 1760, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 3, "<解く方法の選び方>"),
    key_wait(),
    rule("(1)因数分解できる"),
    conclusion("⇒因数分解を利用"),
    row("因数分解できない"),
    conclusion("⇒平方根の考えか、解の公式を利用"),
    key_wait(),
    rule("(2)特に、"),
    conclusion("解の公式を利用する場合"),
    row("3x^2-5x+3=0…x^2の係数が1以外"),
    key_wait(),
    rule("(3)特に、"),
    conclusion("平方根の考えを利用する場合"),
    row("2x^2=8…x^2と数の項だけ"),
    row("(x+2)^2+5=0…(　)^2と数の項だけ"),
    row("x^2+18x+3=0…xの係数が大きい"),
};

}  // namespace

void show_method_summary(shell::Lesson& L) { run_steps(L, kSummary); }

}  // namespace volume2
