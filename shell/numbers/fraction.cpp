/*
 * Reduces a fraction with Euclid's algorithm and writes it as text. The sign comes from the
 * product of the two parts and is put in front once, while the digits are written without it.
 */
#include "shell/numbers/fraction.h"

#include <cmath>
#include <utility>

#include "platform/core/runtime.h"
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

float gcd(float a, float b) {
  // Each pass turns (a, b) into (b, remainder): 18, 12 becomes 12, 6 and then 6, 0, which gives 6.
  // A smaller a costs one more pass that swaps the two.
  while (b != 0) {
    a = floor_remainder(a, b);
    std::swap(a, b);
  }
  return a;
}

std::string reduced_fraction(float top, float bottom) {
  const bool negative = top * bottom < 0;
  if (bottom == 0) return "";

  float numerator = top, denominator = 1;
  // With a bottom of 1 the numerator keeps its sign; magnitude_text drops it later, so -5 does not
  // become "--5".
  if (bottom != 1) {
    const float common = gcd(std::fabs(top), std::fabs(bottom));
    numerator = rt::div(std::fabs(top), common);
    denominator = rt::div(std::fabs(bottom), common);
  }
  const bool whole = numerator == 0 || denominator == 1;
  std::string s = negative ? "-" : "";
  if (whole)
    s += magnitude_text(numerator);
  else
    s += "ﾀ" + magnitude_text(numerator) + "/" + magnitude_text(denominator) + "ﾀ";
  return s;
}

}  // namespace shell
