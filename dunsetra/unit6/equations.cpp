// Unit 6 pages ① and ②: eight equations, (1) to (4) by square roots and (5) to (8) by the
// quadratic formula, on three screens; six equations solved by factorization.
#include <vector>

#include "dunsetra/review_frame.h"
#include "dunsetra/unit6/pages.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Lines holding a stacked fraction, and the lines after them, stand 70 below the line before.
constexpr Step kEightEquations[] = {
    action<review_header, 6, 1, 1>(),
    label(60, "(1)"),
    first("5x^2=80"),
    work("x^2=16"),
    result("x=@4"),
    label(60, "(2)"),
    first("16t^2-1=0"),
    work("16t^2=1"),
    work("t^2=ﾀ1/16ﾀ", 70),
    result("t=@ﾀ1/4ﾀ", 70),
    column({.label_x = 400, .line_x = 481, .top = 30}),
    label(60, "(3)"),
    first("9x^2-5=0"),
    work("9x^2=5"),
    work("x^2=ﾀ5/9ﾀ", 70),
    result("x=@ﾀ!5ﾝ/3ﾀ", 70),
    label(70, "(4)"),
    first("(x-2)^2=ﾀ9/4ﾀ"),
    work("x-2=@ﾀ3/2ﾀ", 70),
    work("x=2+ﾀ3/2ﾀ,2-ﾀ3/2ﾀ", 70),
    result("x=ﾀ7/2ﾀ,ﾀ1/2ﾀ", 70),
    key_wait(),

    action<review_header, 6, 1, 2>(),
    label(60, "(5)"),
    first("x^2+9x+16=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=1,b=9,c=16を代入して"),
    work("x=ﾀ-9@!9^2-4*1*16ﾝ/2*1ﾀ", 80),
    work(" =ﾀ-9@!81-64ﾝ/2ﾀ", 90),
    after(" =ﾀ-9@!17ﾝ/2ﾀ", 5),
    label(80, "(6)"),
    first("3x^2-5x+1=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=3,b=-5,c=1を代入して"),
    work("x=ﾀ-(-5)@!(-5)^2-4*3*1ﾝ/2*3ﾀ", 80),
    work(" =ﾀ5@!25-12ﾝ/6ﾀ", 90),
    after(" =ﾀ5@!13ﾝ/6ﾀ", 5),
    key_wait(),

    action<review_header, 6, 1, 3>(),
    label(60, "(7)"),
    first("2x^2-4x+1=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=2,b=-4,c=1を代入して"),
    work("x=ﾀ-(-4)@!(-4)^2-4*2*1ﾝ/2*2ﾀ", 80),
    work("=ﾀ4@!16-8ﾝ/4ﾀ", 90),
    after(" =ﾀ4@!8ﾝ/4ﾀ"),
    after(" =ﾀ4@2!2ﾝ/4ﾀ"),
    after(" =ﾀ2@!2ﾝ/2ﾀ", 5),
    label(80, "(8)"),
    first("3y^2+8y+4=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=3,b=8,c=4を代入して"),
    work("y=ﾀ-8@!8^2-4*3*4ﾝ/2*3ﾀ", 70),
    after(" =ﾀ-8@!64-48ﾝ/6ﾀ"),
    work("=ﾀ-8@!16ﾝ/6ﾀ", 90),
    after(" =ﾀ-8@4/6ﾀ"),
    after(" =ﾀ-4/6ﾀ,ﾀ-12/6ﾀ"),
    after(" =-ﾀ2/3ﾀ,-2", 5),
};

// Three problems a column; the right column starts level with the title box.
std::vector<Step> factorization_rows() {
  // The rows run in the order they are added, so the header has to go in first.
  std::vector<Step> rows{action<review_header, 6, 2, 1>()};
  // The factors come from two numbers with product 12 and sum 7, which are 4 and 3; the roots are
  // these with the sign turned, -4 and -3.
  add_answer(rows, "(1)", 60, {"x^2+7x+12=0", "(x+4)(x+3)=0", "x=-4,-3"});
  add_answer(rows, "(2)", 60, {"y^2-7y-18=0", "(y+2)(y-9)=0", "y=-2,9"});
  // Here -3*7=-21 and -3+7=4, so the roots are 3 and -7.
  add_answer(rows, "(3)", 60, {"t^2+4t-21=0", "(t-3)(t+7)=0", "t=3,-7"});
  // Has to stand between (3) and (4): what is added after it goes to the right column.
  rows.push_back(right_column());
  // The terms are gathered on one side instead of dividing by x, which would lose the root 0.
  add_answer(rows, "(4)", 0, {"x^2=30x", "x^2-30x=0", "x(x-30)=0", "x=0,30"});
  add_answer(rows, "(5)", 60, {"a^2-5=4a", "a^2-4a-5=0", "(a-5)(a+1)=0", "a=5,-1"});
  // Moving 5n+14 across gives -7*2=-14 and -7+2=-5. Both roots fit the first line: 35+14=49 and
  // -10+14=4.
  add_answer(rows, "(6)", 60, {"5n+14=n^2", "n^2-5n-14=0", "(n-7)(n+2)=0", "n=7,-2"});
  return rows;
}

}  // namespace

// The table holds all three screens, each opened by its own header with a key wait before the
// next. No key wait follows (8), so the page returns with the third screen still on view.
void show_review6_eight_equations_page(shell::Lesson& L) { run_steps(L, kEightEquations); }

// The vector is a temporary that lives until run_steps returns, so the steps must not be referred
// to after that.
void show_review6_factorization_page(shell::Lesson& L) { run_steps(L, factorization_rows()); }

}  // namespace dunsetra
