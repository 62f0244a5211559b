// A float as the drawing log writes it: the shortest text that reads back as the same float,
// fixed or scientific, whichever is shorter (fixed on a tie), as std::to_chars(float) writes it.
#pragma once

#include <string>

namespace platform {

// std::to_chars's text of `v` ("nan", "inf" and "-inf" too). Where the C++ library has no
// to_chars for floats (the web build's), shortest_float_by_search gives the same text.
std::string shortest_float(float v);

// The same text found with printf and strtof alone: the fewest significant digits that read
// back as `v`, the nearer of the two candidates at that length where both do.
std::string shortest_float_by_search(float v);

}  // namespace platform
