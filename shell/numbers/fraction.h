// Fractions reduced to lowest terms and written as formula markup.
#pragma once

#include <string>

namespace shell {

// numerator / denominator in lowest terms: a whole number as its digits ("4", "-3", "0"),
// any other value as "ﾀ"num"/"den"ﾀ" with both parts positive, the sign in front
// ("-ﾀ1/2ﾀ"). A denominator of 0 has no value: "".
std::string reduced_fraction(float numerator, float denominator);

// gcd(a, b) by Euclid's algorithm; a >= 0, b > 0.
float gcd(float a, float b);

// a - b * floor(a / b).
float floor_remainder(float a, float b);

}  // namespace shell
