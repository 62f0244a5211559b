// Unit 6 pages ① and ②: eight equations, (1) to (4) by square roots and (5) to (8) by the
// quadratic formula, on three screens; six equations solved by factorization.
#include <vector>

#include "applications/review_frame.h"
#include "applications/review_pages.h"
#include "applications/review_rows.h"
#include "shell/page_steps.h"

namespace applications {

namespace {

using namespace shell::steps;

// Lines holding a stacked fraction, and the lines after them, stand 70 below the line before.
constexpr Step kEightEquations[] = {
    action([](shell::Lesson& L) { review_header(L, 6, 1, 1); }),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "5x^2=80"),
    text_row(xi1(), line(50), 0, "x^2=16"),
    text_row(xi1(), line(50), 5, "x=@4"),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "16t^2-1=0"),
    text_row(xi1(), line(50), 0, "16t^2=1"),
    text_row(xi1(), line(70), 0, "t^2=ﾀ1/16ﾀ"),
    text_row(xi1(), line(70), 5, "t=@ﾀ1/4ﾀ"),
    layout(400, 481, 30),
    text_row(xi0(), line(60), 3, "(3)"),
    text_row(xi1(), line(), 0, "9x^2-5=0"),
    text_row(xi1(), line(50), 0, "9x^2=5"),
    text_row(xi1(), line(70), 0, "x^2=ﾀ5/9ﾀ"),
    text_row(xi1(), line(70), 5, "x=@ﾀ!5ﾝ/3ﾀ"),
    text_row(xi0(), line(70), 3, "(4)"),
    text_row(xi1(), line(), 0, "(x-2)^2=ﾀ9/4ﾀ"),
    text_row(xi1(), line(70), 0, "x-2=@ﾀ3/2ﾀ"),
    text_row(xi1(), line(70), 0, "x=2+ﾀ3/2ﾀ,2-ﾀ3/2ﾀ"),
    text_row(xi1(), line(70), 5, "x=ﾀ7/2ﾀ,ﾀ1/2ﾀ"),
    key_wait(),

    action([](shell::Lesson& L) { review_header(L, 6, 1, 2); }),
    text_row(xi0(), line(60), 3, "(5)"),
    text_row(xi1(), line(), 0, "x^2+9x+16=0"),
    text_row(end(20), line(), 3, "解の公式に、a=1,b=9,c=16を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-9@!9^2-4*1*16ﾝ/2*1ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ-9@!81-64ﾝ/2ﾀ"),
    text_row(end(), line(), 5, " =ﾀ-9@!17ﾝ/2ﾀ"),
    text_row(xi0(), line(80), 3, "(6)"),
    text_row(xi1(), line(), 0, "3x^2-5x+1=0"),
    text_row(end(20), line(), 3, "解の公式に、a=3,b=-5,c=1を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-(-5)@!(-5)^2-4*3*1ﾝ/2*3ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ5@!25-12ﾝ/6ﾀ"),
    text_row(end(), line(), 5, " =ﾀ5@!13ﾝ/6ﾀ"),
    key_wait(),

    action([](shell::Lesson& L) { review_header(L, 6, 1, 3); }),
    text_row(xi0(), line(60), 3, "(7)"),
    text_row(xi1(), line(), 0, "2x^2-4x+1=0"),
    text_row(end(20), line(), 3, "解の公式に、a=2,b=-4,c=1を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-(-4)@!(-4)^2-4*2*1ﾝ/2*2ﾀ"),
    text_row(xi1(), line(90), 0, "=ﾀ4@!16-8ﾝ/4ﾀ"),
    text_row(end(), line(), 0, " =ﾀ4@!8ﾝ/4ﾀ"),
    text_row(end(), line(), 0, " =ﾀ4@2!2ﾝ/4ﾀ"),
    text_row(end(), line(), 5, " =ﾀ2@!2ﾝ/2ﾀ"),
    text_row(xi0(), line(80), 3, "(8)"),
    text_row(xi1(), line(), 0, "3y^2+8y+4=0"),
    text_row(end(20), line(), 3, "解の公式に、a=3,b=8,c=4を代入して"),
    text_row(xi1(), line(70), 0, "y=ﾀ-8@!8^2-4*3*4ﾝ/2*3ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-8@!64-48ﾝ/6ﾀ"),
    text_row(xi1(), line(90), 0, "=ﾀ-8@!16ﾝ/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-8@4/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-4/6ﾀ,ﾀ-12/6ﾀ"),
    text_row(end(), line(), 5, " =-ﾀ2/3ﾀ,-2"),
};

// Three problems a column; the right column starts level with the title box.
std::vector<Step> factorization_rows() {
  // Building the list draws nothing: the lambda captures nothing and gets its Lesson only when
  // run_steps reaches the step. The header must stay the first element, since the steps after it
  // are placed relative to what was drawn before them. A vector rather than a constexpr table,
  // because add_problem appends to it while the page is being put together.
  std::vector<Step> rows{action([](shell::Lesson& L) { review_header(L, 6, 2); })};
  // The strings go from the equation through its factors to the roots, whose signs are opposite to
  // those in the factors: 4+3=7 and 4*3=12 give (x+4)(x+3), so x=-4 or -3. A changed equation
  // needs all its strings changed together, as nothing here computes one from another.
  add_problem(rows, "(1)", 60, {"x^2+7x+12=0", "(x+4)(x+3)=0", "x=-4,-3"});
  add_problem(rows, "(2)", 60, {"y^2-7y-18=0", "(y+2)(y-9)=0", "y=-2,9"});
  add_problem(rows, "(3)", 60, {"t^2+4t-21=0", "(t-3)(t+7)=0", "t=3,-7"});
  // Has to stand between (3) and (4): the steps run in list order, so the problems appended before
  // it keep the left column and those after it take the right one.
  rows.push_back(layout(600, 681, 30));
  // One string more than (1) to (3), as the terms must first be brought to one side. The x is
  // factored out, not divided away, which would lose the root 0.
  add_problem(rows, "(4)", 0, {"x^2=30x", "x^2-30x=0", "x(x-30)=0", "x=0,30"});
  add_problem(rows, "(5)", 60, {"a^2-5=4a", "a^2-4a-5=0", "(a-5)(a+1)=0", "a=5,-1"});
  // Both roots satisfy the equation as first given: n=7 makes each side 49, n=-2 makes each side
  // 4.
  add_problem(rows, "(6)", 60, {"5n+14=n^2", "n^2-5n-14=0", "(n-7)(n+2)=0", "n=7,-2"});
  return rows;
}

}  // namespace

// The table's two key waits part its three screens; none follows (8), so the page adds no wait of
// its own after the last row.
void show_review6_page1(shell::Lesson& L) { run_steps(L, kEightEquations); }

// The list is built anew at each showing and lives until run_steps returns, so no step may be
// referred to after that.
void show_review6_page2(shell::Lesson& L) { run_steps(L, factorization_rows()); }

}  // namespace applications
