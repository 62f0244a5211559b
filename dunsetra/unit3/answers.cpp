// Unit 3 pages ② and ③: the textbook's exercises 4 (the folded box's base in decimals) and 5
// (a rectangle of area 220 by completing the square), one worked step a key.
#include "dunsetra/unit3/pages.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// The sides come from x=5+3!2ﾝ and x+2=7+3!2ﾝ, less 6 for the two 3 cm corners; ! and ﾝ enclose
// what stands under the root. With 3*1.414=4.242 they become 3.242 and 5.242, rounded only in the
// answer row.
constexpr Step kQ4Answer[] = {
    wipe_page(shell::kWritingArea),
    cursor(40, 30),
    text_row(xi1(), at(30), 3, "<教科書P83 問4解答>"),
    work("!2ﾝ=1.414 とすると、", 60),
    key_wait(),
    work("縦は、", 60),
    work(" 5+3!2ﾝ-6", 60),
    work("=-1+3!2ﾝ", 60),
    key_wait(),
    work("=-1+3*1.414", 60),
    key_wait(),
    work("=-1+4.242", 60),
    after("=3.242", 3),
    key_wait(),
    cursor(600, 30),
    work("横は、", 60),
    work(" 7+3!2ﾝ-6", 60),
    work("=1+3!2ﾝ", 60),
    key_wait(),
    work("=1+4.242", 60),
    after("=5.242", 3),
    key_wait(),
    result("答　縦3.2cm ,横5.2cm", 80),
};

// Completing the square adds half of 30 squared, 225, to both sides, which leaves 5 on the right.
// Both roots are kept because each is the other's 30-x: 17.236 and 12.764 add up to 30, so the two
// cases describe one rectangle and share one answer. The rows given without a distance use
// work()'s default.
constexpr Step kQ5Answer[] = {
    wipe_page(shell::kWritingArea),
    cursor(40, 30),
    text_row(xi1(), at(30), 3, "<教科書P83 問5解答>"),
    work("長方形の縦の長さを"),
    work("xcm", 50, 3),
    after(" とすると、"),
    work("横の長さは、"),
    key_wait(),
    after("(30-x)cm", 3),
    after("だから"),
    key_wait(),
    work("x(30-x)=220"),
    key_wait(),
    work("30x-x^2=220"),
    key_wait(),
    work("-30x+x^2=-220"),
    key_wait(),
    work("x^2-30x+15^2=-220+225"),
    key_wait(),
    work("(x-15)^2=5"),
    key_wait(),
    work("x-15=@!5ﾝ"),
    key_wait(),
    work("x=15@!5ﾝ", 60, 3),
    key_wait(),
    // The second column begins on the title's line.
    cursor(600, 30),
    work("x>0 だから両方とも問題にあっている。", 0),
    work("縦の長さが(15+!5ﾝ)cmのとき、", 60, 3),
    key_wait(),
    work("  横の長さは(15-!5ﾝ)cm", 60, 3),
    work("縦の長さが(15-!5ﾝ)cmのとき、", 60, 3),
    key_wait(),
    work("  横の長さは(15+!5ﾝ)cm", 60, 3),
    key_wait(),
    work("!5ﾝ=2.236として計算すると、", 60),
    key_wait(),
    work("15+!5ﾝ=15+2.236=17.236", 60),
    work("15-!5ﾝ=15-2.236=12.764", 60),
    key_wait(),
    result("答　17.2cmと12.8cm", 60),
};

}  // namespace

void show_box_q4_answer_page(shell::Lesson& L) { run_steps(L, kQ4Answer); }
// Steps run strictly in table order, so the cursor move must stay ahead of the second column's
// rows.
void show_rectangle_q5_answer_page(shell::Lesson& L) { run_steps(L, kQ5Answer); }

}  // namespace dunsetra
