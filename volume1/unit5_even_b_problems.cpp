#include "volume1/unit5_even_b_problems.h"

#include <cmath>

#include "shell/fraction.h"
#include "shell/number_strings.h"
#include "shell/square_root.h"

namespace volume1 {

namespace {

constexpr float kA[] = {3, 1, 1, 2, 1, 5, 1, 1, 2, 2};
constexpr float kB[] = {-8, 6, -8, -6, 4, 8, -6, -4, -4, 4};
constexpr float kC[] = {2, 7, 11, 3, -3, -1, 7, 2, 1, -7};

// X3 = gcd(numerator, denominator), both taken positive, through reduce_fraction. Every
// denominator the table yields is at least 2, so X3 is always computed afresh.
float common_divisor(shell::Lesson& L, float numerator, float denominator) {
  L.DB = std::fabs(denominator);
  L.DS = std::fabs(numerator);
  shell::reduce_fraction(L);
  return L.X3;
}

}  // namespace

void set_even_b_problem(shell::Lesson& L, float no) {
  L.F(1) = L.F(10 + no);
  L.F(2) = L.F(20 + no);
  L.F(3) = L.F(30 + no);
  for (int i = 1; i <= 3; ++i) {
    L.T(i) = L.F(i);
    L.T(3 + i) = L.F(i);
  }
  L.T(7) = 2 * L.T(4);
  L.T(8) = -L.T(5);
  L.T(9) = rt::power(L.T(5), 2);
  L.T(10) = (-4 * L.T(4)) * L.T(6);
  L.T(11) = L.T(9) + L.T(10);

  L.R1B = L.T(11);
  shell::simplify_square_root(L);
  L.T(12) = L.R1A;
  L.T(13) = L.R1B;

  L.F(5) = common_divisor(L, L.T(8), L.T(7));
  L.F(6) = common_divisor(L, L.T(12), L.T(7));
  L.F(5) = common_divisor(L, L.F(6), L.F(5));

  L.T(14) = rt::div(L.T(7), L.F(5));
  L.T(15) = rt::div(L.T(8), L.F(5));
  L.T(16) = rt::div(L.T(12), L.F(5));
}

float pick_even_b_problem(shell::Lesson& L) {
  for (int i = 0; i < 10; ++i) {
    L.F(11 + i) = kA[i];
    L.F(21 + i) = kB[i];
    L.F(31 + i) = kC[i];
  }
  const float no = static_cast<float>(L.RND.draw(10, 1));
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

}  // namespace volume1
