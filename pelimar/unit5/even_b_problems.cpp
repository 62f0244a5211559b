/*
 * Works out equations from a table down to the pieces of their solution: the discriminant's root
 * as k√r, then g, the factor that 2a, -b and k share, and the three quotients. A random draw picks
 * the row; the rearranged form also draws m, and a refused pair is drawn again. even_b_lines only
 * joins finished numbers into text, so set_rearranged_equation must run before the given,
 * multiplied and collected lines mean anything.
 */
#include "pelimar/unit5/even_b_problems.h"

#include <cmath>

#include "shell/numbers/fraction.h"
#include "shell/numbers/number_strings.h"
#include "shell/numbers/square_root.h"
#include "pelimar/unit5/coefficient_texts.h"
#include "pelimar/unit5/formula_problem.h"

namespace pelimar {

namespace {

// Every discriminant is a multiple of 4 and no square, so k >= 2 and r >= 2; g is 2 on every
// row, k/g is 3 on row 10 only.
const FormulaTable kEvenBProblems = {{
    {3, -8, 2},
    {1, 6, 7},
    {1, -8, 11},
    {2, -6, 3},
    {1, 4, -3},
    {5, 8, -1},
    {1, -6, 7},
    {1, -4, 2},
    {2, -4, 1},
    {2, 4, -7},
}};

// gcd(numerator, denominator), both taken positive.
float common_divisor(float numerator, float denominator) {
  return shell::gcd(std::fabs(numerator), std::fabs(denominator));
}

}  // namespace

EvenBProblem even_b_problem(int no) {
  EvenBProblem p;
  p.f = formula_row(kEvenBProblems, no);
  const shell::SquareRoot root = shell::simplify_square_root(p.f.d);
  p.k = root.k;
  p.r = root.r;

  // Row 10: gcd(4, 4) = 4 and gcd(6, 4) = 2, so g = 2, and 2a, -b, k = 4, -4, 6 reduce to 2, -2,
  // 3.
  const float b_and_two_a = common_divisor(p.f.minus_b, p.f.two_a);
  const float k_and_two_a = common_divisor(p.k, p.f.two_a);
  p.g = common_divisor(k_and_two_a, b_and_two_a);

  p.over = rt::div(p.f.two_a, p.g);
  p.minus_b = rt::div(p.f.minus_b, p.g);
  p.root = rt::div(p.k, p.g);
  return p;
}

EvenBProblem pick_even_b_problem(shell::Lesson& L) { return even_b_problem(draw_row_number(L)); }

bool set_rearranged_equation(EvenBProblem& p, float m) {
  p.m = m;
  p.minus_c = -p.f.c;
  p.am = p.f.a * p.m;
  p.b_minus_am = p.f.b - p.am;
  p.am_minus_b = -p.b_minus_am;
  // Row 4 with m = -3 has am = b = -6 and is refused; p's fields are already changed by then, so
  // the caller replaces p whole.
  return p.am_minus_b != 0;
}

EvenBProblem make_rearranged_equation(shell::Lesson& L) {
  // No limit on the attempts: 47 of the 50 pairs of row and m are accepted.
  EvenBProblem p = pick_even_b_problem(L);
  while (!set_rearranged_equation(p, static_cast<float>(-L.RND.draw(5, 1)))) p = pick_even_b_problem(L);
  return p;
}

EvenBLines even_b_lines(const EvenBProblem& p) {
  using shell::number_text;
  const FormulaTexts t = formula_texts(p.f);
  const std::string a = leading_coefficient(p.f.a);
  const std::string am = following_coefficient(p.am);
  const std::string right = leading_coefficient(p.am_minus_b) + "x" + following_term(p.minus_c);
  const std::string k = number_text(p.k), r = number_text(p.r);
  // k/g before the root sign: 1 is left out.
  const std::string root = p.root == 1 ? "" : number_text(p.root);
  EvenBLines l;
  // m brings its own minus sign, so it must be negative: row 1 with m = -2 gives 3x(x-2)=2x-2.
  l.given = a + "x(x" + number_text(p.m) + ")=" + right;
  l.multiplied = a + "x^2" + am + "x=" + right;
  l.collected = a + "x^2" + am + "x" + following_coefficient(p.b_minus_am) + "x" + following_term(p.f.c) + "=0";
  l.discriminant = "=ﾀ" + t.minus_b + "@!" + t.d + "ﾝ/" + t.two_a + "ﾀ";
  l.simplified = "=ﾀ" + t.minus_b + "@" + k + "!" + r + "ﾝ/" + t.two_a + "ﾀ";
  const std::string numerator = number_text(p.minus_b) + "@" + root + "!" + r + "ﾝ";
  // The denominator stays the full 2a because g still stands outside the parentheses.
  l.common_factor = "=ﾀ" + number_text(p.g) + "(" + numerator + ")/" + t.two_a + "ﾀ";
  l.result = std::fabs(p.over) == 1 ? "=" + numerator : "=ﾀ" + numerator + "/" + number_text(p.over) + "ﾀ";
  return l;
}

}  // namespace pelimar
