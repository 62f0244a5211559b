// The two pages of exercise answers: a boxed heading "練習問題" with the set's number, then
// the problems in two columns over three screens, one column wiped and drawn anew per screen.
// Each problem: its label 60 below the roots before (90 at a column's top), its working lines
// 50 apart from the label's line, its roots in colour 5 under them at the line column.
#include <string>

#include "shell/pages/answer_columns.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit3/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

constexpr float kDepth = shell::kWritingArea.h;  // how far down the page and column wipes reach

// The title box at the line column, in the answer box's colours, and, 10 to its right and
// level with it, the box of the set's number; the line cursor ends at that box's right edge.
void draw_exercise_heading(shell::Lesson& L, char set) {
  const float title_end = shell::answer_box_from_top(L, L.XI1, L.YI1, 360, 46, "練習問題");
  shell::exercise_number_box(L, title_end + 10, L.YI1, 44, std::string(1, set));
}

// The first label of the right column on screens 1 and 3 stands level with the heading, and
// the first line of (10) follows its wider label directly.
constexpr Step kSet1[] = {
    wipe_page(shell::kWritingArea),
    left_column(),
    action<draw_exercise_heading, '1'>(),
    key_wait(),
    label(60, "(1)"),
    first("(x-2)(x+7)=0"),
    work("x-2=0 または x+7=0"),
    result("x=2,-7"),
    label(60, "(2)"),
    first("(x+3)(x-9)=0"),
    work("x+3=0 または x-9=0"),
    result("x=-3,9"),
    label(60, "(3)"),
    first("x^2+8x+12=0"),
    work("(x+6)(x+2)=0"),
    work("x+6=0 または x+2=0"),
    result("x=-6,-2"),
    right_column(),
    label(0, "(4)"),
    first("x^2-x-20=0"),
    work("(x-5)(x+4)=0"),
    work("x-5=0 または x+4=0"),
    result("x=5,-4"),
    label(60, "(5)"),
    first("x^2+9x=0"),
    work("x(x+9)=0"),
    work("x=0 または x+9=0"),
    result("x=0,-9"),
    label(60, "(6)"),
    first("x^2-10x+25=0"),
    work("(x-5)^2=0"),
    work("x-5=0"),
    result("x=5"),
    key_wait(),
    wipe_left(kDepth),
    left_column(),
    label(60, "(7)"),
    first("x^2-3x+2=0"),
    work("(x-1)(x-2)=0"),
    work("x-1=0 または x-2=0"),
    result("x=1,2"),
    label(60, "(8)"),
    first("x^2-6x-16=0"),
    work("(x-8)(x+2)=0"),
    work("x-8=0 または x+2=0"),
    result("x=8,-2"),
    key_wait(),
    wipe_right(kDepth),
    right_column(),
    label(0, "(9)"),
    first("6x^2+3x=0"),
    work("2x^2+x=0"),
    work("x(2x+1)=0"),
    work("x=0 または 2x+1=0"),
    work("x=0 または 2x=-1"),
    result("x=0,-ﾀ1/2ﾀ"),
    label(60, "(10)"),
    after("2x^2+4x-6=0"),
    work("x^2+2x-3=0"),
    work("(x+3)(x-1)=0"),
    work("x+3=0 または x-1=0"),
    result("x=-3,1"),
};

// Every equation is first brought to the form ... = 0.
constexpr Step kSet2[] = {
    wipe_page(shell::kWritingArea),
    left_column(),
    action<draw_exercise_heading, '2'>(),
    key_wait(),
    label(60, "(1)"),
    first("x^2=2x-1"),
    work("x^2-2x+1=0"),
    work("(x-1)^2=0"),
    work("x-1=0 "),
    result("x=1"),
    label(60, "(2)"),
    first("x^2=-x"),
    work("x^2+x=0"),
    work("x(x+1)=0"),
    work("x=0 または x+1=0"),
    result("x=0,-1"),
    right_column(),
    label(60, "(3)"),
    first("3x+10=x^2"),
    work("x^2-3x-10=0"),
    work("(x-5)(x+2)=0"),
    work("x-5=0 または x+2=0"),
    result("x=5,-2"),
    label(60, "(4)"),
    first("x(x+4)=5"),
    work("x^2+4x-5=0"),
    work("(x-1)(x+5)=0"),
    work("x-1=0 または x+5=0"),
    result("x=1,-5"),
    key_wait(),
    wipe_left(kDepth),
    left_column(),
    label(60, "(5)"),
    first("(x-3)(x-7)=5"),
    work("x^2-10x+21-5=0"),
    work("x^2-10x+16=0"),
    work("(x-2)(x-8)=0"),
    work("x-2=0 または x-8=0"),
    result("x=2,8"),
    key_wait(),
    wipe_right(kDepth),
    right_column(),
    label(60, "(6)"),
    first("x^2-4x+6=2(x-1)"),
    work("x^2-4x+6=2x-2"),
    work("x^2-4x-2x+6+2=0"),
    work("x^2-6x+8=0"),
    work("(x-4)(x-2)=0"),
    work("x-4=0 または x-2=0"),
    result("x=4,2"),
};

}  // namespace

void show_exercise_answers_1_page(shell::Lesson& L) { run_steps(L, kSet1); }
void show_exercise_answers_2_page(shell::Lesson& L) { run_steps(L, kSet2); }

}  // namespace halvoric
