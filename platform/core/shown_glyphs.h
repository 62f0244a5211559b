// Where each character of a text call that shows ink is drawn: the one walk over a text that
// every painter and the ink follow, through a text's shape (TextShape, call_shapes.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace platform {

// Whether the code point of a well-formed character is a noncharacter (U+FDD0 to U+FDEF,
// or one ending in FFFE or FFFF). Cairo refuses a string holding one, and its context then
// draws nothing more, so such a character is left blank.
inline bool noncharacter(char32_t cp) { return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE; }

// Calls f(character, left) for each character of a text call that shows ink (not a blank,
// an invalid byte or a noncharacter), `left` the left edge of its cell: `cell` wide for a
// double-byte character, half that for a one-byte one.
template <class F>
void for_each_shown(std::string_view s, double x, double cell, F f) {
  double left = x;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    const std::size_t n = text::decode(s, i, cp);
    const std::string ch(s.substr(i, n));
    const bool invalid = (n == 1 && cp >= 0x80) || noncharacter(cp);
    // (Compared as a view: a string's compare may throw, which costs the web build a call
    // through JavaScript for each character.)
    const std::string_view seen(ch);
    if (!invalid && seen != " " && seen != "　") f(ch, left);
    left += text::sjis_width(s, i) == 2 ? cell : cell / 2;
    i += n;
  }
}

}  // namespace platform
