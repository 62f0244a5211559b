/*
 * Turns numbers into signed pieces that can be joined: 3, -8 and +2 make 3x^2-8x+2=0.
 */
#include "pelimar/unit5/coefficient_texts.h"

#include "shell/numbers/number_strings.h"

namespace pelimar {

std::string leading_coefficient(float v) {
  if (v == 1) return "";
  if (v == -1) return "-";
  return shell::number_text(v);
}

// A negative text already carries its minus, so only positives gain a sign.
std::string following_coefficient(float v) { return (v > 0 ? "+" : "") + leading_coefficient(v); }

std::string following_term(float v) { return (v > 0 ? "+" : "") + shell::number_text(v); }

std::string substituted_value(float v) {
  const std::string s = shell::number_text(v);
  return v < 0 ? "(" + s + ")" : s;
}

}  // namespace pelimar
