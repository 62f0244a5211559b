// How a number's text stands in a composed formula. The texts come from
// shell::number_text: digits with "-" in front when negative.
#pragma once

#include <string>

namespace halvoric {

// A term that follows "x" or another term: "+" in front when the value is positive.
std::string later_term(float value, const std::string& text);

// A coefficient of x after another term: "+" or "-" alone for 1 and -1, else as a later term.
std::string later_coefficient(float value, const std::string& text);

// A coefficient of x that opens a side: nothing for 1, "-" for -1, else the text.
std::string leading_coefficient(float value, const std::string& text);

// A constant after another term: as a later term, and nothing at all for 0.
std::string later_constant(float value, const std::string& text);

// A factor of a product: in parentheses when negative.
std::string factor(float value, const std::string& text);

}  // namespace halvoric
