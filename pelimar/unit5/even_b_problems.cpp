#include "pelimar/unit5/even_b_problems.h"

#include <cmath>

#include "shell/numbers/fraction.h"
#include "shell/numbers/number_strings.h"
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

void set_even_b_problem(shell::Lesson& L, int no) {
  set_formula_row(L, kEvenBProblems, no);
  simplify_discriminant_root(L);

  L.F(5) = common_divisor(L.T(8), L.T(7));
  L.F(6) = common_divisor(L.T(12), L.T(7));
  L.F(5) = common_divisor(L.F(6), L.F(5));

  L.T(14) = rt::div(L.T(7), L.F(5));
  L.T(15) = rt::div(L.T(8), L.F(5));
  L.T(16) = rt::div(L.T(12), L.F(5));
}

int pick_even_b_problem(shell::Lesson& L) {
  const int no = draw_row_number(L);
  set_even_b_problem(L, no);
  return no;
}

bool set_rearranged_equation(shell::Lesson& L, float m) {
  L.T(35) = m;
  L.T(32) = -L.F(3);
  L.T(33) = L.F(1) * L.T(35);
  L.T(34) = L.F(2) - L.T(33);
  L.T(31) = -L.T(34);
  return L.T(31) != 0;
}

void make_rearranged_equation(shell::Lesson& L) {
  // No limit on the attempts: 47 of the 50 pairs of row and m are accepted.
  while (!set_rearranged_equation(L, static_cast<float>(-L.RND.draw(5, 1)))) pick_even_b_problem(L);
  shell::fill_number_strings(L);
}

EvenBLines even_b_lines(const shell::Lesson& L) {
  const auto& t = L.T_s;
  EvenBLines l;
  l.given = t(1) + "x(x" + t(35) + ")=" + t(31) + "x" + t(32);
  l.multiplied = t(1) + "x^2" + t(33) + "x=" + t(31) + "x" + t(32);
  l.collected = t(1) + "x^2" + t(33) + "x" + t(34) + "x" + t(3) + "=0";
  l.discriminant = "=ﾀ" + t(8) + "@!" + t(11) + "ﾝ/" + t(7) + "ﾀ";
  l.simplified = "=ﾀ" + t(8) + "@" + t(12) + "!" + t(13) + "ﾝ/" + t(7) + "ﾀ";
  l.common_factor = "=ﾀ" + L.F_s(5) + "(" + t(15) + "@" + t(16) + "!" + t(13) + "ﾝ)/" + t(7) + "ﾀ";
  const std::string numerator = t(15) + "@" + t(16) + "!" + t(13) + "ﾝ";
  l.result = std::fabs(L.T(14)) == 1 ? "=" + numerator : "=ﾀ" + numerator + "/" + t(14) + "ﾀ";
  return l;
}

}  // namespace pelimar
