// Worked examples of solving by factorization, of five kinds:
//   1  x^2+(a+b)x+ab = (x+a)(x+b), a != b, a+b != 0
//   2  x^2+2ax+a^2 = (x+a)^2, a > 0
//   3  x^2-2ax+a^2 = (x-a)^2, a > 0
//   4  x^2-a^2 = (x+a)(x-a), a > 0
//   5  x^2+bx = x(x+b)
// An example shows the equation, then at a key each its factored form, the zero-product
// line and the roots.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace halvoric {

// The numbers of the factored form (x+a)(x+b), as the kind uses them (kinds 2 and 3 use a
// only, kind 5 b only).
struct FactoringNumbers {
  float a = 0, b = 0;
};

// Draws the numbers of an example of `kind` from R (anything with int draw(int n, int k)):
// a and b 1..9, then a coin that negates a on 1 and one that negates b on 2; kind 1 draws
// all four again while a = b or a + b = 0. Kinds 2 and 4 make a positive, kind 3 negative,
// kind 4 sets b = -a.
template <class Source>
FactoringNumbers draw_factoring_numbers(Source& R, int kind) {
  FactoringNumbers n;
  do {
    n.a = static_cast<float>(R.draw(9, 1));
    n.b = static_cast<float>(R.draw(9, 1));
    if (R.draw(2, 1) == 1) n.a = -n.a;
    if (R.draw(2, 1) == 2) n.b = -n.b;
  } while (kind == 1 && (n.a == n.b || n.a + n.b == 0));
  const float size = n.a < 0 ? -n.a : n.a;
  if (kind == 2 || kind == 4) n.a = size;
  if (kind == 3) n.a = -size;
  if (kind == 4) n.b = -size;
  return n;
}

// The kind of a random-practice example: 1..5 with even odds.
template <class Source>
int draw_practice_kind(Source& R) {
  return R.draw(5, 1);
}

// The kind of a 例4 example: the perfect square (x+a)^2 or (x-a)^2 with even odds.
template <class Source>
int draw_perfect_square_kind(Source& R) {
  return R.draw(2, 2);
}

// The four lines of an example, formula markup.
struct FactoringTexts {
  std::string equation, factored, zero_product, roots;
};

// Composes the four lines from a and b: the expanded form's coefficient of x and constant,
// the factors and the roots -a and -b.
FactoringTexts compose_factoring_example(int kind, FactoringNumbers n);

// One example of `kind` headed by `label` ("例2"): wipes (0, 0) 1320 x 1300, draws the
// heading and the equation, and the other three lines one key each. Leaves XI1 = 44,
// YI1 = 338 (the roots line) and XI2 the end of the roots.
void show_factoring_example(shell::Lesson& L, const std::string& label, int kind);

}  // namespace halvoric
