// Fractions reduced to lowest terms and written as formula markup.
#pragma once

#include "shell/lesson.h"

namespace shell {

// In: DS (numerator), DB (denominator). Out: A2_s, the value in lowest terms: a whole
// number as its digits ("4", "-3", "0"), any other value as "ﾀ"num"/"den"ﾀ" with both parts
// positive, the sign in front ("-ﾀ1/2ﾀ"); X3 = gcd(|DS|, |DB|). DB = 0 changes nothing;
// DB = 1 leaves X3 as it was. DS and DB are scratch afterwards.
void reduce_fraction(Lesson& L);

// X3 = gcd(DS, DB) by Euclid's algorithm; DS >= 0, DB > 0.
void compute_gcd(Lesson& L);

// a - b * floor(a / b).
float floor_remainder(float a, float b);

}  // namespace shell
