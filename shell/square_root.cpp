#include "shell/square_root.h"

#include "platform/core/runtime.h"

namespace shell {

void simplify_square_root(Lesson& L) {
  L.R1A = 1;
  // Below 1 every trial would divide (0 never lets the trial root reach its end), and a
  // negative or not-a-number value has no root to simplify: leave it as it is.
  if (!(L.R1B >= 1)) return;
  float root = 2;  // the trial root j
  while (root != 201) {
    if (rt::mod(L.R1B, root * root) != 0) {
      root += 1;
      continue;
    }
    // j*j divides: take j out and start again from the smallest root.
    L.R1A *= root;
    L.R1B = L.R1B / (root * root);
    root = 2;
  }
}

}  // namespace shell
