/*
 * Decides by the value alone which sign, digit or parentheses a number's text gets; the text must
 * already carry its own minus.
 */
#include "halvoric/sign_texts.h"

namespace halvoric {

// Zero counts as not positive, so its text stays "0" without a plus.
std::string later_term(float value, const std::string& text) { return value > 0 ? "+" + text : text; }

std::string later_coefficient(float value, const std::string& text) {
  if (value == 1) return "+";
  if (value == -1) return "-";
  return later_term(value, text);
}

std::string leading_coefficient(float value, const std::string& text) {
  if (value == 1) return "";
  if (value == -1) return "-";
  return text;
}

std::string later_constant(float value, const std::string& text) {
  return value == 0 ? std::string() : later_term(value, text);
}

std::string factor(float value, const std::string& text) { return value < 0 ? "(" + text + ")" : text; }

}  // namespace halvoric
