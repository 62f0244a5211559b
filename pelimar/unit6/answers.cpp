// Unit 6's page: a title box and an exercise-number box, then exercises (1) and (2) on the
// first screen and (3) and (4) on the second, each solved by the formula.
#include "shell/pages/page.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit6/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// "練習問題" at the line start, 360 x 46, border 3, fill 13.
void title_box(shell::Lesson& L) {
  shell::boxed_text_step(L, L.XI1, L.YI1, 360, 46, 3, 13, 0, "練習問題");
}

// "1" in the label column 60 lower, 40 x 44, text 13, border 4, fill 3: the first line of
// working stands level with it.
void number_box(shell::Lesson& L) {
  shell::exercise_number_box(L, L.XI0, L.YI1 + 60, 44, "1");
}

constexpr Step kFirstScreen[] = {
    wipe_page(shell::kWritingArea),
    left_near_column(),
    action(title_box),
    action(number_box),
    key_wait(),
    first("(1)解の公式にa=1,b=-9,c=6を代入して"),
    work("x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ", 80, 3),
    work(" =ﾀ9@!81-24ﾝ/2ﾀ", 90),
    after(" =ﾀ9@!57ﾝ/2ﾀ", 5),
    work("(2)解の公式にa=2,b=5,c=-7を代入して", 90),
    work("x=ﾀ-5@!5^2-4*2*(-7)ﾝ/2*2ﾀ", 80, 3),
    after(" =ﾀ-5@!25+56ﾝ/4ﾀ", 3),
    after(" =ﾀ-5@!81ﾝ/4ﾀ", 3),
    work(" =ﾀ-5@9/4ﾀ", 90),
    after(" =ﾀ-5+9/4ﾀ,ﾀ-5-9/4ﾀ", 3),
    after(" =ﾀ4/4ﾀ,ﾀ-14/4ﾀ", 3),
    after(" =1,-ﾀ7/2ﾀ", 5),
    key_wait(),
};

// (4) first brings x(x-4)=5x-19 into the form x^2-9x+19=0.
constexpr Step kSecondScreen[] = {
    wipe_page(shell::kWritingArea),
    left_near_column(),
    first("(3)解の公式にa=1,b=-6,c=7を代入して", 3),
    work("x=ﾀ-(-6)@!(-6)^2-4*1*7ﾝ/2*1ﾀ", 80),
    work(" =ﾀ6@!36-28ﾝ/2ﾀ", 90, 3),
    after(" =ﾀ6@!8ﾝ/2ﾀ", 3),
    after(" =ﾀ6@2!2ﾝ/2ﾀ", 3),
    after(" =3@!2ﾝ", 5),
    work("(4) x(x-4)=5x-19   x^2-4x=5x-19  ", 70),
    work("    x^2-4x-5x+19=0   x^2-9x+19=0 "),
    work("  解の公式にa=1,b=-9,c=19を代入して", 70, 3),
    work("x=ﾀ-(-9)@!(-9)^2-4*1*19ﾝ/2*1ﾀ", 80),
    work(" =ﾀ9@!81-76ﾝ/2ﾀ", 90, 3),
    after(" =ﾀ9@!5ﾝ/2ﾀ", 5),
};

}  // namespace

void show_unit6_answers_page(shell::Lesson& L) {
  run_steps(L, kFirstScreen);
  run_steps(L, kSecondScreen);
}

}  // namespace pelimar
