// Worked answers of unit 5's exercises 1 (item ⑥) and 2 (item ⑧): four equations each, two
// to a screen, every one solved by substituting a, b and c into the formula.
#include "shell/pages/answer_columns.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit5/answer_heading.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Labels at x 40, the working at x 94; each answer ends on its simplified line in colour 5.
constexpr Step kQ1[] = {
    wipe_page(shell::kWholePage),
    left_near_column(),
    heading("問1 解答", 3),
    key_wait(),
    label(70, "(1)"),
    after("解の公式にa=1,b=-7,c=-4を代入して"),
    work("x=ﾀ-(-7)@!(-7)^2-4*1*(-4)ﾝ/2*1ﾀ", 80),
    work(" =ﾀ7@!49+16ﾝ/2ﾀ", 90),
    after(" =ﾀ7@!65ﾝ/2ﾀ", 5),
    label(90, "(2)"),
    after("解の公式にa=5,b=9,c=1を代入して"),
    work("x=ﾀ-9@!9^2-4*5*1ﾝ/2*5ﾀ", 80),
    work(" =ﾀ-9@!81-20ﾝ/10ﾀ", 90),
    after(" =ﾀ-9@!61ﾝ/10ﾀ", 5),
    key_wait(),
    wipe_page(shell::kWholePage),
    left_near_column(),
    label(0, "(3)"),
    after("解の公式にa=2,b=-3,c=-1を代入して"),
    work("x=ﾀ-(-3)@!(-3)^2-4*2*(-1)ﾝ/2*2ﾀ", 80),
    work(" =ﾀ3@!9+8ﾝ/4ﾀ", 90),
    after(" =ﾀ3@!17ﾝ/4ﾀ", 5),
    label(90, "(4)"),
    after("解の公式にa=1,b=-1,c=-1を代入して"),
    work("x=ﾀ-(-1)@!(-1)^2-4*1*(-1)ﾝ/2*1ﾀ", 80),
    work(" =ﾀ1@!1+4ﾝ/2ﾀ", 90),
    after(" =ﾀ1@!5ﾝ/2ﾀ", 5),
};

// Under the answer pages' heading the answers start at x 108, the first on the line of "問2".
// Four lines an answer: heading, substitution, the root of the radicand, and the two roots
// split at ± followed by the reduced answer.
constexpr auto kQ2Head = answer_heading("問2");

constexpr Step kQ2First[] = {
    key_wait(),
    first("(1)解の公式にa=3,b=7,c=2を代入して"),
    work("x=ﾀ-7@!7^2-4*3*2ﾝ/2*3ﾀ", 80, 3),
    work(" =ﾀ-7@!49-24ﾝ/6ﾀ", 90),
    after(" =ﾀ-7@!25ﾝ/6ﾀ"),
    after(" =ﾀ-7@5/6ﾀ"),
    work(" =ﾀ-7+5/6ﾀ,ﾀ-7-5/6ﾀ", 80, 3),
    after(" =ﾀ-2/6ﾀ,ﾀ-12/6ﾀ", 3),
    after(" x=-ﾀ1/3ﾀ,-2", 5),
    key_wait(),
    work("(2)解の公式にa=2,b=5,c=-3を代入して", 60),
    work("x=ﾀ-5@!5^2-4*2*(-3)ﾝ/2*2ﾀ", 80, 3),
    work(" =ﾀ-5@!25+24ﾝ/4ﾀ", 90),
    after(" =ﾀ-5@!49ﾝ/4ﾀ"),
    after(" =ﾀ-5@7/4ﾀ"),
    work(" =ﾀ-5+7/4ﾀ,ﾀ-5-7/4ﾀ", 80, 3),
    after(" =ﾀ2/4ﾀ,ﾀ-12/4ﾀ", 3),
    after(" x=ﾀ1/2ﾀ,-3", 5),
    key_wait(),
};

// Drawn at once after the heading of the second screen.
constexpr Step kQ2Second[] = {
    first("(3)解の公式にa=4,b=-5,c=-6を代入して"),
    work("x=ﾀ-(-5)@!(-5)^2-4*4*(-6)ﾝ/2*4ﾀ", 80, 3),
    work(" =ﾀ5@!25+96ﾝ/8ﾀ", 90),
    after(" =ﾀ5@!121ﾝ/8ﾀ"),
    after(" =ﾀ5@11/8ﾀ"),
    work(" =ﾀ5+11/8ﾀ,ﾀ5-11/8ﾀ", 80, 3),
    after(" =ﾀ16/8ﾀ,ﾀ-6/8ﾀ", 3),
    after(" x=2,-ﾀ3/4ﾀ", 5),
    key_wait(),
    work("(4)解の公式にa=3,b=-2,c=-1を代入して", 60),
    work("x=ﾀ-(-2)@!(-2)^2-4*3*(-1)ﾝ/2*3ﾀ", 80, 3),
    work(" =ﾀ2@!4+12ﾝ/6ﾀ", 90),
    after(" =ﾀ2@!16ﾝ/6ﾀ"),
    after(" =ﾀ2@4/6ﾀ"),
    work(" =ﾀ2+4/6ﾀ,ﾀ2-4/6ﾀ", 80, 3),
    after(" =ﾀ6/6ﾀ,ﾀ-2/6ﾀ", 3),
    after(" x=1,-ﾀ1/3ﾀ", 5),
};

}  // namespace

void show_q1_answers_page(shell::Lesson& L) { run_steps(L, kQ1); }
void show_q2_answers_page(shell::Lesson& L) {
  run_steps(L, kQ2Head);
  run_steps(L, kQ2First);
  run_steps(L, kQ2Head);
  run_steps(L, kQ2Second);
}

}  // namespace pelimar
