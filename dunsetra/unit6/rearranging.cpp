// Unit 6 page ③: six equations brought to the form ax^2+bx+c=0 and solved, on three
// screens: (1) to (4) in two columns, (5) by the formula, (6) alone.
#include <vector>

#include "dunsetra/review_frame.h"
#include "dunsetra/unit6/pages.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

std::vector<Step> rearranging_rows() {
  std::vector<Step> rows{action<review_header, 6, 3, 1>()};
  add_answer(rows, "(1)", 60,
             {"27-3x=x^2-27", "x^2+3x-27-27=0", "x^2+3x-54=0", "(x+9)(x-6)=0", "x=-9,6"});
  add_answer(rows, "(2)", 60,
             {"(x-1)(x+4)=3x", "x^2+3x-4=3x", "x^2=3x-3x+4", "x^2=4", "x=@2"});
  rows.push_back(right_column());
  add_answer(rows, "(3)", 60,
             {"(x+3)(x+4)=2(x^2+9)", "x^2+7x+12=2x^2+18", "2x^2-x^2-7x+18-12=0", "x^2-7x+6=0",
              "(x-1)(x-6)=0", "x=1,6"});
  add_answer(rows, "(4)", 60, {"2x^2+8x-64=0", "x^2+4x-32=0", "(x+8)(x-4)=0", "x=-8,4"});
  rows.push_back(key_wait());

  // (5), by the formula; the screen stands 20 further right.
  rows.insert(rows.end(), {
      action<review_header, 6, 3, 2>(),
      label(60, "(5)"),
      first("2(x^2+x+1)=3-3x"),
      work("2x^2+2x+2=3-3x"),
      work("2x^2+2x+3x+2-3=0"),
      work("2x^2+5x-1=0"),
      work("解の公式に、a=2,b=5,c=-1を代入して", 50, 3),
      work("x=ﾀ-5@!5^2-4*2*(-1)ﾝ/2*2ﾀ", 80),
      work("=ﾀ-5@!25+8ﾝ/4ﾀ", 90),
      after(" =ﾀ-5@!33ﾝ/4ﾀ", 5),
      key_wait(),
      action<review_header, 6, 3, 3>(),
  });
  add_answer(rows, "(6)", 60,
             {"3x(x-2)=(x-2)(x+2)", "3x^2-6x=x^2-4", "3x^2-x^2-6x+4=0", "2x^2-6x+4=0",
              "x^2-3x+2=0", "(x-1)(x-2)=0", "x=1,2"});
  return rows;
}

}  // namespace

void show_review6_rearranging_page(shell::Lesson& L) { run_steps(L, rearranging_rows()); }

}  // namespace dunsetra
