// Why both sides of 3x(x+1)=6x may not be divided by 3x: the faulty working on the left, the
// right one in a second column at x 600, each part at a key press. Nothing is wiped between
// the parts.
#include "shell/page_steps.h"
#include "volume2/worked_pages.h"

namespace volume2 {

namespace {

using namespace shell::steps;

// Lines 50 apart; "正しくない" and the reason stand 80 below; the remarks on dividing are
// indented 40; " だから" continues the reason's line in colour 0.
constexpr Step kDividing[] = {
    wipe_page(1760, 1500),
    layout(40, 80, 30),
    text_row(xi1(), line(), 7, "次の解き方は正しい？"),
    text_row(xi1(), line(50), 0, "3x(x+1)=6x"),
    text_row(xi1(40), line(50), 3, "両辺を3xでわって"),
    text_row(xi1(), line(50), 0, "x+1=2"),
    text_row(xi1(), line(50), 0, "x=2-1"),
    text_row(xi1(), line(50), 5, "x=1"),
    key_wait(),
    text_row(xi1(), line(80), 3, "正しくない"),
    key_wait(),
    text_row(xi1(), line(50), 3, "どこが間違いだろう。"),
    key_wait(),
    cursor(600, 30),
    text_row(xi1(), line(), 7, "正しい解き方は"),
    text_row(xi1(), line(50), 0, "3x(x+1)=6x"),
    text_row(xi1(40), line(50), 3, "両辺を3でわって"),
    text_row(xi1(), line(50), 0, "x(x+1)=2x"),
    text_row(xi1(), line(50), 0, "x^2+x-2x=0"),
    text_row(xi1(), line(50), 0, "x^2-x=0"),
    text_row(xi1(), line(50), 0, "x(x-1)=0"),
    text_row(xi1(), line(50), 5, "x=0,1"),
    key_wait(),
    text_row(xi1(), line(80), 3, "x=0のとき3x=0"),
    text_row(end(), line(), 0, " だから"),
    key_wait(),
    text_row(xi1(), line(50), 5, "3xでわるのは、0でわることになる。"),
};

}  // namespace

void show_dividing_both_sides_page(shell::Lesson& L) { run_steps(L, kDividing); }

}  // namespace volume2
