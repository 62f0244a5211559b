// Unit 1 pages ④ and ⑤: is 0, 1 or 2 a solution? Each value is substituted into both
// sides in turn; page ④ does it for 3x+8=7x, page ⑤ for x^2+2=3x. The two pages run the
// same steps with their own texts, colours and spacing.
#include <vector>

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

struct SubstitutionPage {
  float xi1, second_column;
  std::string_view heading;
  float rule_colour, heading_colour;
  float block_gap;  // from one value's last line to the next value's heading
  std::string_view left[3], left_value[3], right[3], right_value[3], verdict[3];
  std::string_view result;
};

constexpr SubstitutionPage kLinear{
    .xi1 = 40,
    .second_column = 660,
    .heading = "復習 3x+8=7x の解は、0,1,2 のどれですか。",
    .rule_colour = 7,
    .heading_colour = 3,
    .block_gap = 120,
    .left = {"左辺=3*0+8=", "左辺=3*1+8=", "左辺=3*2+8="},
    .left_value = {"8", "11", "14"},
    .right = {"右辺=7*0=", "右辺=7*1=", "右辺=7*2="},
    .right_value = {"0", "7", "14"},
    .verdict = {"左辺≠右辺　だから 0は解ではない。", "左辺≠右辺　だから1は解ではない。",
                "左辺=右辺　だから　2は解である。"},
    .result = "x=2 (1次方程式の解は1個)",
};

constexpr SubstitutionPage kQuadratic{
    .xi1 = 44,
    .second_column = 704,
    .heading = "課2 x^2+2=3x の解は、0,1,2のどれですか。",
    .rule_colour = 8,
    .heading_colour = 7,
    .block_gap = 60,
    .left = {"左辺=0^2+2=", "左辺=1^2+2=", "左辺=2^2+2="},
    .left_value = {"2", "3", "6"},
    .right = {"右辺=3*0=", "右辺=3*1=", "右辺=3*2="},
    .right_value = {"0", "3", "6"},
    .verdict = {"左辺≠右辺　だから 0は解ではない。", "左辺=右辺　だから1は解である。",
                "左辺=右辺　だから　2は解である。"},
    .result = "x=1,2 (二次方程式の解は2個)",
};

constexpr std::string_view kValueHeadings[3] = {"①x=0 を代入して", "②x=1 を代入して",
                                                "③x=2 を代入して"};

std::vector<Step> substitution_steps(const SubstitutionPage& p) {
  std::vector<Step> s{
      wipe_window(),
      cursor(p.xi1, 30),
      text_row(xi1(), at(30), 0, p.heading),
      key_wait(),
      text_row(xi1(44), line(60), p.rule_colour,
               "方程式の左辺と右辺に、xの値を代入し、左辺=右辺なら解"),
      key_wait(),
  };
  for (int v = 0; v < 3; ++v) {
    const float gap = v == 0 ? 120 : p.block_gap;
    s.push_back(text_row(xi1(), line(gap), p.heading_colour, kValueHeadings[v]));
    s.push_back(text_row(xi1(), line(60), 0, p.left[v]));
    s.insert(s.end(), {key_wait(), text_row(after_text(), line(), 0, p.left_value[v]), key_wait()});
    // The substitution of 1 goes on at the top of the second column.
    if (v == 1) s.push_back(cursor(p.second_column, 150));
    s.push_back(text_row(xi1(), line(60), 0, p.right[v]));
    s.insert(s.end(), {key_wait(), text_row(after_text(), line(), 0, p.right_value[v]), key_wait()});
    s.push_back(text_row(xi1(), line(60), 3, p.verdict[v]));
    s.push_back(key_wait());
  }
  s.push_back(text_row(at(132), at(150), 5, p.result));
  return s;
}

}  // namespace

void show_linear_substitution_page(shell::Lesson& L) { run_steps(L, substitution_steps(kLinear)); }

void show_quadratic_substitution_page(shell::Lesson& L) {
  run_steps(L, substitution_steps(kQuadratic));
  shell::wait_for_key(L);
  shell::textbook_note(L, 44, 570, 8, "教科書P68 問1　をしなさい。");
}

}  // namespace pelimar
