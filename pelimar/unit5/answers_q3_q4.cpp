// Worked answers of unit 5's exercises 3 (item ⑩, one screen) and 4 (item ⑫, two screens):
// each solved by substituting a, b and c into the formula, under the answer pages' heading.
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit5/answer_heading.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr auto kQ3Head = answer_heading("問3");
constexpr auto kQ4Head = answer_heading("問4");

// In (1) the root factor comes out on the working line; in (2) it opens a new line in
// colour 3, which the answer follows.
constexpr Step kQ3[] = {
    key_wait(),
    first("(1)解の公式にa=1,b=4,c=-3を代入して"),
    work("x=ﾀ-4@!4^2-4*1*(-3)ﾝ/2*1ﾀ", 80, 3),
    work(" =ﾀ-4@!16+12ﾝ/2ﾀ", 90),
    after(" =ﾀ-4@!28ﾝ/2ﾀ"),
    after(" =ﾀ-4@2!7ﾝ/2ﾀ"),
    after(" =-2@!7ﾝ", 5),
    work("(2)解の公式にa=5,b=8,c=-1を代入して", 90),
    work("x=ﾀ-8@!8^2-4*5*(-1)ﾝ/2*5ﾀ", 80, 3),
    work(" =ﾀ-8@!64+20ﾝ/10ﾀ", 90),
    after(" =ﾀ-8@!84ﾝ/10ﾀ"),
    work(" =ﾀ-8@2!21ﾝ/10ﾀ", 90, 3),
    after(" =ﾀ-4@!21ﾝ/5ﾀ", 5),
};

// (1) x^2-6=4x, brought to x^2-4x-6=0; a key then wipes it for (2).
constexpr Step kQ4First[] = {
    key_wait(),
    first("(1)x^2-6=4x  x^2-4x-6=0"),
    work("  解の公式にa=1,b=-4,c=-6を代入して"),
    work("x=ﾀ-(-4)@!(-4)^2-4*1*(-6)ﾝ/2*1ﾀ", 80, 3),
    work(" =ﾀ4@!16+24ﾝ/2ﾀ", 90),
    after(" =ﾀ4@!40ﾝ/2ﾀ"),
    after(" =ﾀ4@2!10ﾝ/2ﾀ"),
    after(" =2@!10ﾝ", 5),
    key_wait(),
};

// (2) x^2+5x=2(x+2), brought to x^2+3x-4=0 in two lines; drawn at once after its heading.
constexpr Step kQ4Second[] = {
    first("(2) x^2+5x=2(x+2)   x^2+5x=2x+4  "),
    work("    x^2+5x-2x-4=0   x^2+3x-4=0 "),
    work("  解の公式にa=1,b=3,c=-4を代入して", 70),
    work("x=ﾀ-3@!3^2-4*1*(-4)ﾝ/2*1ﾀ", 80, 3),
    work(" =ﾀ-3@!9+16ﾝ/2ﾀ", 90),
    after(" =ﾀ-3@!25ﾝ/2ﾀ"),
    after(" =ﾀ-3@5/2ﾀ"),
    work(" =ﾀ-3+5/2ﾀ,ﾀ-3-5/2ﾀ", 90, 3),
    after(" =ﾀ2/2ﾀ,ﾀ-8/2ﾀ", 3),
    after(" =1,-4", 5),
};

}  // namespace

void show_q3_answers_page(shell::Lesson& L) {
  run_steps(L, kQ3Head);
  run_steps(L, kQ3);
}

void show_q4_answers_page(shell::Lesson& L) {
  run_steps(L, kQ4Head);
  run_steps(L, kQ4First);
  run_steps(L, kQ4Head);
  run_steps(L, kQ4Second);
}

}  // namespace pelimar
