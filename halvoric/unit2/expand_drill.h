// The expand-and-rearrange drill of unit 2 (例題1): (x+a)(x+b)=kx+d, made so that it has two
// whole roots of different size, expanded, moved to the left, collected, factored and
// solved, one line per key.
#pragma once

#include <array>
#include <string>

#include "shell/lesson/lesson.h"

namespace halvoric {

// The drill's own numbers: the two roots (they are not the drawing position) and the
// constants a and b of the given left side.
struct ExpandNumbers {
  float root_x = 0, root_y = 0;
  float a = 0, b = 0;
};

// A four-way sign draw: 1 negates the first, 2 the second, 3 both, 4 neither.
inline void apply_sign_draw(int draw, float& first, float& second) {
  if (draw == 1 || draw == 3) first = -first;
  if (draw == 2 || draw == 3) second = -second;
}

// Draws from R (anything with int draw(int n, int k)): the roots 1..9 each, both again
// until they differ, their sign draw; a and b 1..9 (a lowered by one when they are equal),
// their sign draw. Everything is drawn again when the right side would have no x term
// (k = a + b + root_x + root_y = 0).
template <class Source>
ExpandNumbers draw_expand_numbers(Source& R) {
  for (;;) {
    ExpandNumbers n;
    do {
      n.root_x = static_cast<float>(R.draw(9, 1));
      n.root_y = static_cast<float>(R.draw(9, 1));
    } while (n.root_x == n.root_y);
    apply_sign_draw(R.draw(4, 1), n.root_x, n.root_y);
    n.a = static_cast<float>(R.draw(9, 1));
    n.b = static_cast<float>(R.draw(9, 1));
    if (n.a == n.b) n.a = n.a - 1;
    apply_sign_draw(R.draw(4, 1), n.a, n.b);
    if (n.a + n.b + n.root_x + n.root_y != 0) return n;
  }
}

// The six lines of one example, formula markup: the given equation, expanded, moved to the
// left, collected, factored, and the roots.
using ExpandTexts = std::array<std::string, 6>;

// Composes the lines from the example's numbers: a coefficient of 1 or -1 as its sign alone,
// a constant 0 as nothing.
ExpandTexts compose_expand_example(ExpandNumbers n);

}  // namespace halvoric
