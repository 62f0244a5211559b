/*
 * Reduction takes the sign from DS and DB, divides their magnitudes by the gcd that compute_gcd
 * leaves in X3, and writes the result to A2_s.
 */
#include "shell/fraction.h"

#include <cmath>
#include <utility>

#include "platform/core/text.h"

namespace shell {

namespace {

// A number's text without blanks and without a leading "-": the sign is written apart.
std::string magnitude_text(float v) {
  std::string s = text::remove_blanks(rt::str(v));
  if (text::kleft(s, 1) == "-") s = text::kmid(s, 2);
  return s;
}

}  // namespace

float floor_remainder(float a, float b) { return a - b * rt::floor(rt::div(a, b)); }

void compute_gcd(Lesson& L) {
  float x1 = L.DS, x2 = L.DB;
  while (x2 != 0) {
    // 12 and 8 become (8, 4), then (4, 0), so X3 = 4. When x1 is the smaller, the first pass
    // merely swaps the two.
    x1 = floor_remainder(x1, x2);
    std::swap(x1, x2);
  }
  L.X3 = x1;
}

void reduce_fraction(Lesson& L) {
  const bool negative = L.DS * L.DB < 0;
  if (L.DB == 0) return;

  // With DB = 1 the numerator keeps its sign; magnitude_text strips it, since the prefix already
  // carries it.
  float numerator = L.DS, denominator = 1;
  if (L.DB != 1) {
    L.DS = std::fabs(L.DS);
    L.DB = std::fabs(L.DB);
    compute_gcd(L);
    numerator = rt::div(L.DS, L.X3);
    denominator = rt::div(L.DB, L.X3);
  }
  const bool whole = numerator == 0 || denominator == 1;
  std::string s = negative ? "-" : "";
  if (whole)
    s += magnitude_text(numerator);
  else
    s += "ﾀ" + magnitude_text(numerator) + "/" + magnitude_text(denominator) + "ﾀ";
  L.A2_s = s;
}

}  // namespace shell
