// The printing edit of a problem's number texts, so that joined lines read as written
// mathematics. Each edit tests the number, never its text; a value of 0 meets no test and
// keeps its text "0".
#pragma once

#include <string>

namespace pelimar {

// A coefficient that opens a line: 1 vanishes, -1 shrinks to its sign ("", "-", "3").
std::string leading_coefficient(float v);

// A coefficient after another term: as leading_coefficient, then "+" before a positive one
// (so 1 gives "+" alone, -1 "-").
std::string following_coefficient(float v);

// A term after another: "+" before a positive value, which keeps its digit ("+1", "-1").
std::string following_term(float v);

// A value substituted into the formula: a negative one in parentheses ("(-5)").
std::string substituted_value(float v);

}  // namespace pelimar
