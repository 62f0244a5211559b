// Unit 5 pages ① and ②: which of 1, 2, 3, 4 solve x^2-4x+3=0, by substitution; four
// equations solved by square roots, then x^2-12x+3=0 by completing the square with five
// blanks that are filled one per key.
#include <string_view>
#include <vector>

#include "dunsetra/review_frame.h"
#include "dunsetra/unit5/pages.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

struct Substitution {
  std::string_view heading, substitution, evaluation, value;
};

constexpr Substitution kValues[] = {
    {"x=1 のとき", "1^2-4*1+3", "=1-4+3", "=0"},
    {"x=2 のとき", "2^2-4*2+3", "=4-8+3", "=-1"},
    {"x=3 のとき", "3^2-4*3+3", "=9-12+3", "=0"},
    {"x=4 のとき", "4^2-4*4+3", "=16-16+3", "=3"},
};

// Each value's lines: its heading at the line start, the substitution 27 further right,
// the evaluation and the value, 50 apart; 1 and 2 in the first column, 3 and 4 in the
// second, 480 to the right, starting again under the page's first line.
std::vector<Step> substitution_rows() {
  std::vector<Step> rows{
      action<review_header, 5, 1, 1>(),
      text_row(xi0(), line(60), 3, "x^2-4x+3　にx=1,2,3,4 を代入する。"),
  };
  for (int n = 0; n < 4; ++n) {
    if (n == 2) rows.push_back(cursor(94 + 480, 90));
    const Substitution& v = kValues[n];
    rows.insert(rows.end(), {text_row(xi1(), line(50), 0, v.heading),
                             text_row(xi1(27), line(50), 0, v.substitution),
                             text_row(xi1(), line(50), 0, v.evaluation),
                             text_row(xi1(), line(50), 0, v.value)});
  }
  rows.insert(rows.end(),
              {text_row(xi0(), line(50), 3, "右辺0　と等しくなるのは、1と3 だから"), result("答　1と3")});
  return rows;
}

constexpr float kBlankW = 60, kBlankH = 44;
// Parts (3) and (4) stand in a second column, its labels 200 right of the first column's lines.
constexpr float kSecondColumn = kLeftLineX + 200;

constexpr Step kRootsAndBlanks[] = {
    action<review_header, 5, 2, 1>(),
    label(60, "(1)"),
    first("4x^2=25"),
    work("x^2=ﾀ25/4ﾀ", 70),
    result("x=@ﾀ5/2ﾀ", 70),
    label(60, "(2)"),
    first("2x^2-20=0"),
    work("2x^2=20"),
    work("x^2=10"),
    result("x=@!10ﾝ"),
    layout(kSecondColumn, kSecondColumn + kLabelWidth, kColumnTop),
    label(60, "(3)"),
    first("(x-4)^2=49"),
    work("x-4=@7"),
    work("x=4@7"),
    result("x=-3,11"),
    label(60, "(4)"),
    first("(x+2)^2=11"),
    work("x+2=@!11ﾝ"),
    result("x=-2@!11ﾝ"),
    key_wait(),
    // Exercise 3 in a third column, beside exercise 2.
    layout(kSecondColumn + 360, kSecondColumn + 360 + 27, kColumnTop),
    action([](shell::Lesson& L) { column_number_box(L, L.XI0, "3", 44); }),
    work("x^2-12x+3=0"),
    text_row(xi0(), line(50), 0, "数の項を移項して、"),
    work("x^2-12x=-3"),
    text_row(xi0(), line(50), 0, "左辺を(x+m)^2の形にするために、"),
    box_row(xi0(), line(60), kBlankW, kBlankH, "①").keeping(1),
    text_row(after_text(10), line(), 0, "を両辺にたして、"),
    work("x^2-12x+"),
    box_row(after_text(10), line(), kBlankW, kBlankH, "②").keeping(2),
    text_row(after_text(10), line(), 0, "=-3+"),
    box_row(after_text(10), line(), kBlankW, kBlankH, "③").keeping(3),
    work("(x-"),
    box_row(after_text(10), line(), kBlankW, kBlankH, "④").keeping(4),
    text_row(after_text(10), line(), 0, ")^2=33"),
    work("x-"),
    box_row(after_text(10), line(), kBlankW, kBlankH, "⑤").keeping(5),
    text_row(after_text(10), line(), 0, "=@!33ﾝ"),
    work("x=6@!33ﾝ", 60, 3),
    key_wait(),
    // The blanks filled in place, one per key.
    kept_box(1, kBlankW, kBlankH, "36"),
    key_wait(),
    kept_box(2, kBlankW, kBlankH, "36"),
    key_wait(),
    kept_box(3, kBlankW, kBlankH, "36"),
    key_wait(),
    kept_box(4, kBlankW, kBlankH, "6"),
    key_wait(),
    kept_box(5, kBlankW, kBlankH, "6"),
};

}  // namespace

void show_review5_substitution_page(shell::Lesson& L) { run_steps(L, substitution_rows()); }

void show_review5_roots_and_blanks_page(shell::Lesson& L) { run_steps(L, kRootsAndBlanks); }

}  // namespace dunsetra
