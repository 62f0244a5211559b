// Why both sides of 3x(x+1)=6x may not be divided by 3x: the faulty working on the left, the
// right one in a second column at x 600, each part at a key press. Nothing is wiped between
// the parts.
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// Lines 50 apart; "正しくない" and the reason stand 80 below; the remarks on dividing are
// indented 40; " だから" continues the reason's line in colour 0.
constexpr Step kDividing[] = {
    wipe_page(shell::kWholePage),
    layout(40, 80, 30),
    first("次の解き方は正しい？", 7),
    work("3x(x+1)=6x", 50),
    text_row(xi1(40), line(50), 3, "両辺を3xでわって"),
    work("x+1=2", 50),
    work("x=2-1", 50),
    result("x=1", 50),
    key_wait(),
    work("正しくない", 80, 3),
    key_wait(),
    work("どこが間違いだろう。", 50, 3),
    key_wait(),
    cursor(600, 30),
    first("正しい解き方は", 7),
    work("3x(x+1)=6x", 50),
    text_row(xi1(40), line(50), 3, "両辺を3でわって"),
    work("x(x+1)=2x", 50),
    work("x^2+x-2x=0", 50),
    work("x^2-x=0", 50),
    work("x(x-1)=0", 50),
    result("x=0,1", 50),
    key_wait(),
    work("x=0のとき3x=0", 80, 3),
    after(" だから"),
    key_wait(),
    result("3xでわるのは、0でわることになる。", 50),
};

}  // namespace

void show_dividing_both_sides_page(shell::Lesson& L) { run_steps(L, kDividing); }

}  // namespace halvoric
