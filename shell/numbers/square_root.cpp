#include "shell/numbers/square_root.h"

#include "platform/core/runtime.h"

namespace shell {

SquareRoot simplify_square_root(float n) {
  SquareRoot s{1, n};
  // Below 1 every trial would divide (0 never lets the trial root reach its end), and a
  // negative or not-a-number value has no root to simplify: leave it as it is.
  if (!(s.r >= 1)) return s;
  float root = 2;  // the trial root j
  while (root != 201) {
    if (rt::mod(s.r, root * root) != 0) {
      root += 1;
      continue;
    }
    // j*j divides: take j out and start again from the smallest root.
    s.k *= root;
    s.r = s.r / (root * root);
    root = 2;
  }
  return s;
}

}  // namespace shell
