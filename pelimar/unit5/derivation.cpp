// Unit 5 page ①: the quadratic formula derived by completing the square, one step per key,
// first with the numbers of 3x^2+5x+1=0, then with letters on ax^2+bx+c=0. The equation
// stands at the top left; each stage is worked in the area from (616, 100) on the right, its
// result copied into the column under the equation, and the work area wiped for the next.
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

// Tall brackets for the next bracket pair; the drawer clears the flag at the tall ")".
void tall_brackets(shell::Lesson& L) { L.KAKKO = typeset::kTallBrackets; }
void plain_brackets(shell::Lesson& L) { L.KAKKO = typeset::kPlainBrackets; }

// The numeric screen's problem, a, b, c = 3, 5, 1, at the line cursor.
void draw_numeric_equation(shell::Lesson& L) { shell::text_step(L, L.XI1, L.YI1, 3, "3x^2+5x+1=0"); }

void draw_division_by_a(shell::Lesson& L) { shell::text_step(L, L.XI1, L.YI1, 3, "両辺を3でわると"); }

// The work area on the right wiped for the next stage, from `top` down.
constexpr Step wipe_work_area(float top) { return wipe(616, top, 1320, 1800); }

// A stage's result copied into the left column: the line cursor stays in the work area.
constexpr Step copy(float x, float y, float colour, std::string_view text) {
  return text_row(at(x), at(y), colour, text).kept();
}

// The work area's origin, to which the cursor returns after each stage.
constexpr Step work_area() { return cursor(616, 100); }

constexpr Step kNumericScreen[] = {
    wipe_page(shell::kWritingAreaDeep),
    cursor(88, 30),
    action(draw_numeric_equation),
    text_row(after_text(), line(), 0, "　を解きなさい。"),
    // Divide by a and move the constant.
    key_wait(),
    cursor(616, 120),
    action(draw_division_by_a),
    key_wait(),
    text_row(xi1(), line(120), 3, "x^2+ﾀ5/3ﾀx+ﾀ1/3ﾀ=0"),
    key_wait(),
    text_row(xi1(), line(120), 3, "ﾀ1/3ﾀを移項して"),
    key_wait(),
    text_row(xi1(), line(120), 3, "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ"),
    key_wait(),
    copy(88, 110, 0, "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ"),
    work_area(),
    key_wait(),
    wipe_work_area(100),
    // Add the square of half the coefficient of x.
    key_wait(),
    text_row(xi1(), line(), 3, "ﾀ5/3ﾀの半分は、ﾀ1/2ﾀ*ﾀ5/3ﾀ=ﾀ5/6ﾀだから、"),
    text_row(xi1(), line(100), 3, "この2乗を両辺にたして"),
    key_wait(),
    action(tall_brackets),
    text_row(xi1(), line(120), 3, "x^2+ﾀ5/3ﾀx+(ﾀ5/6ﾀ)\\2"),
    action(tall_brackets),
    text_row(after_text(), line(), 3, "=-ﾀ1/3ﾀ+(ﾀ5/6ﾀ)\\2"),
    action(plain_brackets),
    key_wait(),
    text_row(xi1(), line(120), 3, "=-ﾀ1/3ﾀ+ﾀ25/36ﾀ=ﾀ-12+25/36ﾀ=ﾀ13/36ﾀ"),
    key_wait(),
    action(tall_brackets),
    text_row(xi1(), line(120), 3, "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ"),
    action(plain_brackets),
    key_wait(),
    copy(88, 230, 0, "(x+ﾀ5/6ﾀ)^2=ﾀ13/36ﾀ"),
    work_area(),
    key_wait(),
    wipe_work_area(80),
    // Take the square root.
    key_wait(),
    text_row(xi1(), line(20), 3, "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ=@ﾀ!13ﾝ/6ﾀ"),
    key_wait(),
    copy(88, 350, 0, "x+ﾀ5/6ﾀ=@ﾀ!13ﾝ/6ﾀ"),
    work_area(),
    key_wait(),
    wipe_work_area(80),
    // Solve for x.
    key_wait(),
    text_row(xi1(), line(120), 3, "x=-ﾀ5/6ﾀ@ﾀ!13ﾝ/6ﾀ"),
    key_wait(),
    text_row(xi1(44), line(120), 3, "=ﾀ-5@!13ﾝ/6ﾀ"),
    key_wait(),
    copy(88, 470, 5, "x=ﾀ-5@!13ﾝ/6ﾀ"),
    key_wait(),
    wipe_work_area(80),
    // The formula, and a=3, b=5, c=1 substituted into it.
    key_wait(),
    cursor(616, 30),
    text_row(xi1(114), line(), 0, "ax^2+bx+c=0 "),
    text_row(xi1(88), line(90), 3, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
    key_wait(),
    text_row(xi1(44), line(80), 0, "この式に次の数を代入して"),
    text_row(xi1(88), line(60), 3, "a=3,b=5,c=1"),
    key_wait(),
    text_row(xi1(), line(100), 0, "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"),
    key_wait(),
    text_row(xi1(), line(100), 0, " =ﾀ-5@!25-12ﾝ/6ﾀ"),
    key_wait(),
    text_row(xi1(), line(100), 5, " =ﾀ-5@!13ﾝ/6ﾀ"),
    key_wait(),
};

// The same derivation with letters. A short side working at the left rewrites -c/a over
// 4a^2 and is wiped before the next copy; from the second copy on the column stands at x 44.
constexpr Step kGeneralScreen[] = {
    wipe_page(shell::kWritingAreaDeep),
    cursor(88, 30),
    text_row(xi1(), line(), 3, "ax^2+bx+c=0"),
    text_row(after_text(), line(), 0, "　を解きなさい。"),
    // Divide by a and move c/a.
    key_wait(),
    cursor(616, 120),
    text_row(xi1(), line(), 3, "両辺をaでわると"),
    key_wait(),
    text_row(xi1(), line(120), 3, "x^2+ﾀb/aﾀx+ﾀc/aﾀ=0"),
    key_wait(),
    text_row(xi1(), line(120), 3, "ﾀc/aﾀを移項して"),
    key_wait(),
    text_row(xi1(), line(120), 3, "x^2+ﾀb/aﾀx=-ﾀc/aﾀ"),
    key_wait(),
    copy(88, 110, 0, "x^2+ﾀb/aﾀx=-ﾀc/aﾀ"),
    work_area(),
    key_wait(),
    wipe_work_area(100),
    // Add (b/2a)^2 to both sides and sum the right side.
    key_wait(),
    text_row(xi1(), line(), 3, "ﾀb/aﾀの半分は、ﾀ1/2ﾀ*ﾀb/aﾀ=ﾀb/2aﾀだから、"),
    key_wait(),
    action(tall_brackets),
    text_row(xi1(), line(100), 3, "x^2+ﾀb/aﾀx+(ﾀb/2aﾀ)\\2"),
    action(tall_brackets),
    text_row(after_text(), line(), 3, "=-ﾀc/aﾀ+(ﾀb/2aﾀ)\\2"),
    action(plain_brackets),
    key_wait(),
    text_row(xi1(), line(120), 3, "=-ﾀc/aﾀ+ﾀb^2/4a^2ﾀ"),
    key_wait(),
    copy(88, 360, 3, "-ﾀc/aﾀ=-ﾀc*4a/a*4aﾀ"),
    key_wait(),
    copy(88, 480, 3, "  =-ﾀ4ac/4a^2ﾀ"),
    key_wait(),
    text_row(after_text(), line(), 3, "=ﾀb^2-4ac/4a^2ﾀ"),
    key_wait(),
    action(tall_brackets),
    text_row(xi1(), line(120), 3, "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ"),
    key_wait(),
    wipe(88, 340, 440, 240),
    action(tall_brackets),
    copy(44, 230, 0, "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ"),
    action(plain_brackets),
    work_area(),
    key_wait(),
    wipe_work_area(80),
    // Take the square root.
    key_wait(),
    text_row(xi1(), line(20), 3, "x+ﾀb/2aﾀ=@#ﾀb^2-4ac/4a^2ﾀﾝ"),
    text_row(xi1(176), line(120), 3, "=@ﾀ!b^2-4acﾝ/2aﾀ"),
    key_wait(),
    copy(44, 350, 0, "x+ﾀb/2aﾀ=@ﾀ!b^2-4acﾝ/2aﾀ"),
    work_area(),
    key_wait(),
    wipe_work_area(80),
    // Solve for x: the formula.
    key_wait(),
    text_row(xi1(44), line(120), 3, "x=-ﾀb/2aﾀ@ﾀ!b^2-4acﾝ/2aﾀ"),
    key_wait(),
    text_row(xi1(88), line(120), 3, "=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
    key_wait(),
    copy(44, 470, 5, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
};

}  // namespace

void show_formula_derivation_page(shell::Lesson& L) {
  run_steps(L, kNumericScreen);
  run_steps(L, kGeneralScreen);
}

}  // namespace pelimar
