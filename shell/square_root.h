// The square root of a whole number with its square factor taken out: sqrt(n) = k*sqrt(r).
#pragma once

#include "shell/lesson.h"

namespace shell {

// In: R1B = n. Out: R1A = k, R1B = r, with k*k*r = n and no j*j (2 <= j <= 200)
// dividing r. Trial division by j*j, starting again from j = 2 after every factor taken
// out. A value below 1 (or not a number) returns at once with k = 1 and R1B unchanged.
void simplify_square_root(Lesson& L);

}  // namespace shell
