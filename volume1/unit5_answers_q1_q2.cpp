// Worked answers of unit 5's exercises 1 (item ⑥) and 2 (item ⑧): four equations each, two
// to a screen, every one solved by substituting a, b and c into the formula.
#include "shell/page_steps.h"
#include "volume1/unit5_answer_heading.h"
#include "volume1/unit5_pages.h"

namespace volume1 {

namespace {

using namespace shell::steps;

// Labels at x 40, the working at x 94; each answer ends on its simplified line in colour 5.
constexpr Step kQ1[] = {
    wipe(0, 0, 1760, 1500),
    layout(40, 94, 30),
    text_row(xi1(), line(), 3, "問1 解答"),
    key_wait(),
    text_row(xi0(), line(70), 3, "(1)"),
    text_row(end(), line(), 0, "解の公式にa=1,b=-7,c=-4を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-(-7)@!(-7)^2-4*1*(-4)ﾝ/2*1ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ7@!49+16ﾝ/2ﾀ"),
    text_row(end(), line(), 5, " =ﾀ7@!65ﾝ/2ﾀ"),
    text_row(xi0(), line(90), 3, "(2)"),
    text_row(end(), line(), 0, "解の公式にa=5,b=9,c=1を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-9@!9^2-4*5*1ﾝ/2*5ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ-9@!81-20ﾝ/10ﾀ"),
    text_row(end(), line(), 5, " =ﾀ-9@!61ﾝ/10ﾀ"),
    key_wait(),
    wipe(0, 0, 1760, 1500),
    layout(40, 94, 30),
    text_row(xi0(), line(), 3, "(3)"),
    text_row(end(), line(), 0, "解の公式にa=2,b=-3,c=-1を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-(-3)@!(-3)^2-4*2*(-1)ﾝ/2*2ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ3@!9+8ﾝ/4ﾀ"),
    text_row(end(), line(), 5, " =ﾀ3@!17ﾝ/4ﾀ"),
    text_row(xi0(), line(90), 3, "(4)"),
    text_row(end(), line(), 0, "解の公式にa=1,b=-1,c=-1を代入して"),
    text_row(xi1(), line(80), 0, "x=ﾀ-(-1)@!(-1)^2-4*1*(-1)ﾝ/2*1ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ1@!1+4ﾝ/2ﾀ"),
    text_row(end(), line(), 5, " =ﾀ1@!5ﾝ/2ﾀ"),
};

// Under the answer pages' heading the answers start at x 108, the first on the line of "問2".
// Four lines an answer: heading, substitution, the root of the radicand, and the two roots
// split at ± followed by the reduced answer.
constexpr auto kQ2Head = answer_heading("問2");

constexpr Step kQ2First[] = {
    key_wait(),
    text_row(xi1(), line(), 0, "(1)解の公式にa=3,b=7,c=2を代入して"),
    text_row(xi1(), line(80), 3, "x=ﾀ-7@!7^2-4*3*2ﾝ/2*3ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ-7@!49-24ﾝ/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-7@!25ﾝ/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-7@5/6ﾀ"),
    text_row(xi1(), line(80), 3, " =ﾀ-7+5/6ﾀ,ﾀ-7-5/6ﾀ"),
    text_row(end(), line(), 3, " =ﾀ-2/6ﾀ,ﾀ-12/6ﾀ"),
    text_row(end(), line(), 5, " x=-ﾀ1/3ﾀ,-2"),
    key_wait(),
    text_row(xi1(), line(60), 0, "(2)解の公式にa=2,b=5,c=-3を代入して"),
    text_row(xi1(), line(80), 3, "x=ﾀ-5@!5^2-4*2*(-3)ﾝ/2*2ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ-5@!25+24ﾝ/4ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-5@!49ﾝ/4ﾀ"),
    text_row(end(), line(), 0, " =ﾀ-5@7/4ﾀ"),
    text_row(xi1(), line(80), 3, " =ﾀ-5+7/4ﾀ,ﾀ-5-7/4ﾀ"),
    text_row(end(), line(), 3, " =ﾀ2/4ﾀ,ﾀ-12/4ﾀ"),
    text_row(end(), line(), 5, " x=ﾀ1/2ﾀ,-3"),
    key_wait(),
};

// Drawn at once after the heading of the second screen.
constexpr Step kQ2Second[] = {
    text_row(xi1(), line(), 0, "(3)解の公式にa=4,b=-5,c=-6を代入して"),
    text_row(xi1(), line(80), 3, "x=ﾀ-(-5)@!(-5)^2-4*4*(-6)ﾝ/2*4ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ5@!25+96ﾝ/8ﾀ"),
    text_row(end(), line(), 0, " =ﾀ5@!121ﾝ/8ﾀ"),
    text_row(end(), line(), 0, " =ﾀ5@11/8ﾀ"),
    text_row(xi1(), line(80), 3, " =ﾀ5+11/8ﾀ,ﾀ5-11/8ﾀ"),
    text_row(end(), line(), 3, " =ﾀ16/8ﾀ,ﾀ-6/8ﾀ"),
    text_row(end(), line(), 5, " x=2,-ﾀ3/4ﾀ"),
    key_wait(),
    text_row(xi1(), line(60), 0, "(4)解の公式にa=3,b=-2,c=-1を代入して"),
    text_row(xi1(), line(80), 3, "x=ﾀ-(-2)@!(-2)^2-4*3*(-1)ﾝ/2*3ﾀ"),
    text_row(xi1(), line(90), 0, " =ﾀ2@!4+12ﾝ/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ2@!16ﾝ/6ﾀ"),
    text_row(end(), line(), 0, " =ﾀ2@4/6ﾀ"),
    text_row(xi1(), line(80), 3, " =ﾀ2+4/6ﾀ,ﾀ2-4/6ﾀ"),
    text_row(end(), line(), 3, " =ﾀ6/6ﾀ,ﾀ-2/6ﾀ"),
    text_row(end(), line(), 5, " x=1,-ﾀ1/3ﾀ"),
};

}  // namespace

void answers_q1_page(shell::Lesson& L) { run_steps(L, kQ1); }
void answers_q2_page(shell::Lesson& L) {
  run_steps(L, kQ2Head);
  run_steps(L, kQ2First);
  run_steps(L, kQ2Head);
  run_steps(L, kQ2Second);
}

}  // namespace volume1
