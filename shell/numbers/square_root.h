// The square root of a whole number with its square factor taken out: sqrt(n) = k*sqrt(r).
#pragma once

namespace shell {

struct SquareRoot {
  float k;  // the factor taken out
  float r;  // what stays under the root
};

// sqrt(n) = k*sqrt(r), with k*k*r = n and no j*j (2 <= j <= 200) dividing r. Trial
// division by j*j, starting again from j = 2 after every factor taken out. A value below 1
// (or not a number) gives k = 1 and r = n at once.
SquareRoot simplify_square_root(float n);

}  // namespace shell
