// Worked answers of the exercises set in unit 3: 問5 (item ②), right sides that are no
// square, and 問4 (item ④), right sides that are squares, a part per key. On both the second
// column starts on the heading's line.
#include "shell/page_steps.h"
#include "volume1/unit34_pages.h"

namespace volume1 {

namespace {

using namespace shell::steps;

// The rows run in order and share one line position: line(60) moves it down 60, while line() keeps
// it, so a label and its equation share a row. Part (1) thus starts at 30+60=90 and part (2) at
// 270. The second layout goes back to y 30, and the line() after it puts (3) level with the
// heading; a line(60) there would drop the whole column. A root with a square factor gets an extra
// row: 27=9*3 gives 3 root 3, while 5 has none and goes straight to the solution.
constexpr Step kQ5[] = {
    wipe(0, 0, 1320, 1800),
    layout(40, 121, 30),
    text_row(xi1(), line(), 7, "問5 解答"),
    key_wait(),
    text_row(xi0(), line(60), 3, "(1)"),
    text_row(xi1(), line(), 0, "(x-1)^2=5"),
    text_row(xi1(), line(60), 0, "x-1=@!5ﾝ"),
    text_row(xi1(), line(60), 5, "x=1@!5ﾝ"),
    text_row(xi0(), line(60), 3, "(2)"),
    text_row(xi1(), line(), 0, "(x+5)^2=27"),
    text_row(xi1(), line(60), 0, "x+5=@!27ﾝ"),
    text_row(xi1(), line(60), 0, "x+5=@3!3ﾝ"),
    text_row(xi1(), line(60), 5, "x=-5@3!3ﾝ"),
    layout(480, 561, 30),
    text_row(xi0(), line(), 3, "(3)"),
    text_row(xi1(), line(), 0, "(x+6)^2-12=0"),
    text_row(xi1(), line(60), 0, "(x+6)^2=12"),
    text_row(xi1(), line(60), 0, "x+6=@!12ﾝ"),
    text_row(xi1(), line(60), 0, "x+6=@2!3ﾝ"),
    text_row(xi1(), line(60), 5, "x=-6@2!3ﾝ"),
    text_row(xi0(), line(60), 3, "(4)"),
    text_row(xi1(), line(), 0, "(x-5)^2-8=0"),
    text_row(xi1(), line(60), 0, "(x-5)^2=8"),
    text_row(xi1(), line(60), 0, "x-5=@!8ﾝ"),
    text_row(xi1(), line(60), 0, "x-5=@2!2ﾝ"),
    text_row(xi1(), line(60), 5, "x=5@2!2ﾝ"),
};

// Lines 50 apart; the label (4) stands 60 below the last line of part (3).
constexpr Step kQ4[] = {
    wipe(0, 0, 1320, 1800),
    layout(30, 111, 20),
    text_row(xi1(), line(), 7, "問4 解答"),
    key_wait(),
    text_row(xi0(), line(50), 3, "(1)"),
    text_row(xi1(), line(), 0, "(x-2)^2=9"),
    text_row(xi1(), line(50), 0, "x-2=@3"),
    text_row(xi1(), line(50), 0, "x-2=3 , x-2=-3"),
    text_row(xi1(), line(50), 0, "x=3+2 , x=-3+2"),
    text_row(xi1(), line(50), 5, "x=5,-1"),
    key_wait(),
    text_row(xi0(), line(50), 3, "(2)"),
    text_row(xi1(), line(), 0, "(x+8)^2=36"),
    text_row(xi1(), line(50), 0, "x+8=@6"),
    text_row(xi1(), line(50), 0, "x+8=6 , x+8=-6"),
    text_row(xi1(), line(50), 0, "x=6-8 , x=-6-8"),
    text_row(xi1(), line(50), 5, "x=-2,-14"),
    key_wait(),
    layout(600, 681, 20),
    text_row(xi0(), line(), 3, "(3)"),
    text_row(xi1(), line(), 0, "(x+3)^2-25=0"),
    text_row(xi1(), line(50), 0, "(x+3)^2=25"),
    text_row(xi1(), line(50), 0, "x+3=@5"),
    text_row(xi1(), line(50), 0, "x+3=5 , x+3=-5"),
    text_row(xi1(), line(50), 0, "x=5-3 , x=-5-3"),
    text_row(xi1(), line(50), 5, "x=2,-8"),
    key_wait(),
    text_row(xi0(), line(60), 3, "(4)"),
    text_row(xi1(), line(), 0, "(x-5)^2-16=0"),
    text_row(xi1(), line(50), 0, "(x-5)^2=16"),
    text_row(xi1(), line(50), 0, "x-5=@4"),
    text_row(xi1(), line(50), 0, "x-5=4 , x-5=-4"),
    text_row(xi1(), line(50), 0, "x=4+5 , x=-4+5"),
    text_row(xi1(), line(50), 5, "x=9,1"),
};

}  // namespace

// One key after the heading brings all four parts; no wait follows the last row, so the call
// returns once it is drawn.
void show_q5_answer(shell::Lesson& L) { run_steps(L, kQ5); }
// Takes four keys, one after the heading and one after each of parts (1) to (3). Square right
// sides leave whole numbers, so each ± line splits into two equations: x-2=3 and x-2=-3 give 5 and
// -1.
void show_q4_answer(shell::Lesson& L) { run_steps(L, kQ4); }

}  // namespace volume1
