// Unit 3 pages ② and ③: the textbook's exercises 4 (the folded box's base in decimals) and 5
// (a rectangle of area 220 by completing the square), one worked step a key.
#include "applications/pages.h"
#include "shell/page_steps.h"

namespace applications {

namespace {

using namespace shell::steps;

// In the formula markup !2ﾝ is the square root of 2, hence the 1.414. The sides are 5 + 4.242 - 6
// = 3.242 and 7 + 4.242 - 6 = 5.242, rounded to one decimal only in the answer. After cursor(600,
// 30) the first row still moves down 60, so this second column starts at y 90, below the title.
constexpr Step kQ4Answer[] = {
    wipe(0, 0, 1320, 1300),
    cursor(40, 30),
    text_row(xi1(), at(30), 3, "<教科書P83 問4解答>"),
    text_row(xi1(), line(60), 0, "!2ﾝ=1.414 とすると、"),
    key_wait(),
    text_row(xi1(), line(60), 0, "縦は、"),
    text_row(xi1(), line(60), 0, " 5+3!2ﾝ-6"),
    text_row(xi1(), line(60), 0, "=-1+3!2ﾝ"),
    key_wait(),
    text_row(xi1(), line(60), 0, "=-1+3*1.414"),
    key_wait(),
    text_row(xi1(), line(60), 0, "=-1+4.242"),
    text_row(end(), line(), 3, "=3.242"),
    key_wait(),
    cursor(600, 30),
    text_row(xi1(), line(60), 0, "横は、"),
    text_row(xi1(), line(60), 0, " 7+3!2ﾝ-6"),
    text_row(xi1(), line(60), 0, "=1+3!2ﾝ"),
    key_wait(),
    text_row(xi1(), line(60), 0, "=1+4.242"),
    text_row(end(), line(), 3, "=5.242"),
    key_wait(),
    text_row(xi1(), line(80), 5, "答　縦3.2cm ,横5.2cm"),
};

// Half of 30 is 15, so 225 is added to both sides and -220 + 225 leaves 5; @ marks the plus-minus
// of the root. Both roots are kept because each is positive and 30 - x turns one into the other:
// the same rectangle with its sides swapped. The rounded sides 17.2 and 12.8 still add up to 30.
// The width's expression continues its sentence through end() after a key, so no row may come
// between the two.
constexpr Step kQ5Answer[] = {
    wipe(0, 0, 1320, 1300),
    cursor(40, 30),
    text_row(xi1(), at(30), 3, "<教科書P83 問5解答>"),
    text_row(xi1(), line(50), 0, "長方形の縦の長さを"),
    text_row(xi1(), line(50), 3, "xcm"),
    text_row(end(), line(), 0, " とすると、"),
    text_row(xi1(), line(50), 0, "横の長さは、"),
    key_wait(),
    text_row(end(), line(), 3, "(30-x)cm"),
    text_row(end(), line(), 0, "だから"),
    key_wait(),
    text_row(xi1(), line(50), 0, "x(30-x)=220"),
    key_wait(),
    text_row(xi1(), line(50), 0, "30x-x^2=220"),
    key_wait(),
    text_row(xi1(), line(50), 0, "-30x+x^2=-220"),
    key_wait(),
    text_row(xi1(), line(50), 0, "x^2-30x+15^2=-220+225"),
    key_wait(),
    text_row(xi1(), line(50), 0, "(x-15)^2=5"),
    key_wait(),
    text_row(xi1(), line(50), 0, "x-15=@!5ﾝ"),
    key_wait(),
    text_row(xi1(), line(60), 3, "x=15@!5ﾝ"),
    key_wait(),
    // The second column begins on the title's line.
    cursor(600, 30),
    text_row(xi1(), line(0), 0, "x>0 だから両方とも問題にあっている。"),
    text_row(xi1(), line(60), 3, "縦の長さが(15+!5ﾝ)cmのとき、"),
    key_wait(),
    text_row(xi1(), line(60), 3, "  横の長さは(15-!5ﾝ)cm"),
    text_row(xi1(), line(60), 3, "縦の長さが(15-!5ﾝ)cmのとき、"),
    key_wait(),
    text_row(xi1(), line(60), 3, "  横の長さは(15+!5ﾝ)cm"),
    key_wait(),
    text_row(xi1(), line(60), 0, "!5ﾝ=2.236として計算すると、"),
    key_wait(),
    text_row(xi1(), line(60), 0, "15+!5ﾝ=15+2.236=17.236"),
    text_row(xi1(), line(60), 0, "15-!5ﾝ=15-2.236=12.764"),
    key_wait(),
    text_row(xi1(), line(60), 5, "答　17.2cmと12.8cm"),
};

}  // namespace

// Neither page waits after its answer row, so control returns as soon as that is drawn.
void show_box_q4_answer(shell::Lesson& L) { run_steps(L, kQ4Answer); }
void show_rectangle_q5_answer(shell::Lesson& L) { run_steps(L, kQ5Answer); }

}  // namespace applications
