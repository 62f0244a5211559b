// Unit 5 pages ③ to ⑤: four equations solved with the quadratic formula, on two screens;
// six equations solved by factorization; two equations rearranged and then factorized.
#include <vector>

#include "dunsetra/review_frame.h"
#include "dunsetra/unit5/pages.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr Step kFormula[] = {
    action<review_header, 5, 3, 1>(),
    label(60, "(1)"),
    first("x^2+x-1=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=1,b=1,c=-1を代入して"),
    work("x=ﾀ-1@!1^2-4*1*(-1)ﾝ/2*1ﾀ", 80),
    work(" =ﾀ-1@!1+4ﾝ/2ﾀ", 90),
    after(" =ﾀ-1@!5ﾝ/2ﾀ", 5),
    label(80, "(2)"),
    first("5x^2-7x+2=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=5,b=-7,c=2を代入して"),
    work("x=ﾀ-(-7)@!(-7)^2-4*5*2ﾝ/2*5ﾀ", 70),
    after(" =ﾀ7@!49-40ﾝ/10ﾀ"),
    work("=ﾀ7@!9ﾝ/10ﾀ", 90),
    after(" =ﾀ7@3/10ﾀ"),
    after(" =ﾀ10/10ﾀ,ﾀ4/10ﾀ"),
    after(" =1,ﾀ2/5ﾀ", 5),
    key_wait(),
    action<review_header, 5, 3, 2>(),
    label(80, "(3)"),
    first("x^2-4x+2=0"),
    text_row(after_text(20), line(), 3, "解の公式に、a=1,b=-4,c=2を代入して"),
    work("x=ﾀ-(-4)@!(-4)^2-4*1*2ﾝ/2*1ﾀ", 80),
    after(" =ﾀ4@!16-8ﾝ/2ﾀ"),
    work("=ﾀ4@!8ﾝ/2ﾀ", 90),
    after("=ﾀ4@2!2ﾝ/2ﾀ"),
    after("=2@!2ﾝ", 5),
    label(70, "(4)"),
    // Both forms of the equation on one line; the hint on a line of its own.
    first("3(x^2+3x)=-5  3x^2+9x+5=0"),
    work("解の公式に、a=3,b=9,c=5を代入して", 50, 3),
    work("x=ﾀ-9@!9^2-4*3*5ﾝ/2*3ﾀ", 80),
    work("=ﾀ-9@!81-60ﾝ/6ﾀ", 90),
    after(" =ﾀ-9@!21ﾝ/6ﾀ", 5),
};

// Problems (1) to (3) in the first column; the second column starts at the top, its first
// number level with the title box.
std::vector<Step> factorization_rows() {
  std::vector<Step> rows{action<review_header, 5, 4, 1>()};
  add_answer(rows, "(1)", 60, {"(x-2)(x+8)=0", "x-2=0 または x+8=0", "x=2,-8"});
  add_answer(rows, "(2)", 60,
             {"x^2-10x-24=0", "(x-12)(x+2)=0", "x-12=0 または x+2=0", "x=12,-2"});
  add_answer(rows, "(3)", 60, {"x^2-7x+12=0", "(x-4)(x-3)=0", "x-4=0 または x-3=0", "x=4,3"});
  rows.push_back(right_column());
  add_answer(rows, "(4)", 0, {"x^2+3x=0", "x(x+3)=0", "x=0 または x+3=0", "x=0,-3"});
  add_answer(rows, "(5)", 60, {"x^2-4x+4=0", "(x-2)^2=0", "x-2=0 ", "x=2"});
  add_answer(rows, "(6)", 60, {"x^2+10x+25=0", "(x+5)^2=0", "x+5=0 ", "x=-5"});
  return rows;
}

std::vector<Step> rearranging_rows() {
  std::vector<Step> rows{action<review_header, 5, 5, 1>()};
  add_answer(rows, "(1)", 60,
             {"2(x^2-9x)=x^2-9x-18", "2x^2-18x=x^2-9x-18", "2x^2-x^2-18x+9x+18=0",
              "x^2-9x+18=0", "(x-6)(x-3)=0", "x=6,3"});
  rows.push_back(right_column());
  add_answer(rows, "(2)", 0,
             {"x(1-x)=-20", "x-x^2+20=0", "x^2-x-20=0", "(x-5)(x+4)=0", "x=5,-4"});
  return rows;
}

}  // namespace

void show_review5_formula_page(shell::Lesson& L) { run_steps(L, kFormula); }

void show_review5_factorization_page(shell::Lesson& L) { run_steps(L, factorization_rows()); }

void show_review5_rearranging_page(shell::Lesson& L) { run_steps(L, rearranging_rows()); }

}  // namespace dunsetra
