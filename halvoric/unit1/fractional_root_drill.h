// The fractional-root drill of unit 1 (例1): (x-a)(px-n)=0 with p a prime and n another
// prime or 1, so that one root is whole and the other a fraction in lowest terms.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace halvoric {

struct FractionalRootNumbers {
  float p = 2;  // the coefficient of x in the second factor: 2, 3, 5, 7, 11 or 13
  float n = 1;  // px = n: another of those primes, or 1; either sign
  float a = 1;  // the whole root: 1..8, either sign
};

// Draws from R (anything with int draw(int n, int k)), in this order: the position of p in
// the pool 2, 3, 5, 7, 11, 13, 1 (positions 1..6), the position of n among the six values
// left, the sign of n, the size of a, the sign of a (a coin of 1 negates).
template <class Source>
FractionalRootNumbers draw_fractional_root(Source& R);

// The lines of one example: the equation, the two factor equations (the first ending in a
// blank, the second continuing it), px = n, and the roots.
struct FractionalRootTexts {
  std::string equation, first_factor, second_factor, solved, roots;
};

// Composes the lines (the factor constants -a and -n signed), the fractional root n/p in
// lowest terms.
FractionalRootTexts compose_fractional_root(FractionalRootNumbers k);

}  // namespace halvoric

#include "halvoric/unit1/pool_draw.h"

namespace halvoric {

template <class Source>
FractionalRootNumbers draw_fractional_root(Source& R) {
  rt::Array<float> pool{7};
  int i = 1;
  for (float v : {2, 3, 5, 7, 11, 13, 1}) pool(static_cast<float>(i++)) = v;
  FractionalRootNumbers k;
  k.p = take_from_pool(pool, R.draw(6, 1), 7);
  k.n = pool(static_cast<float>(R.draw(6, 1)));
  if (R.draw(2, 1) == 1) k.n = -k.n;
  k.a = static_cast<float>(R.draw(8, 1));
  if (R.draw(2, 1) == 1) k.a = -k.a;
  return k;
}

}  // namespace halvoric
