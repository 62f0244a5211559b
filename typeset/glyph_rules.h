// The glyph table: how the formula drawer draws each character, one rule a row. The drawer
// (place_glyph, typeset/glyph_table.h) follows it and the tests' glyph reader
// (shell/testing/test_pages.h) inverts it, so that the two cannot drift apart.
#pragma once

#include <span>

#include "typeset/glyph_table.h"

namespace typeset {

namespace glyph_rows {

using enum Chars;
using enum Needs;
using enum Where;
using enum Ink;

// The signs' strokes: in a fraction's part "-" and "+" share the across stroke.
inline constexpr Stroke kFractionMinus[] = {{6, 14, 26, 14}};
inline constexpr Stroke kFractionPlus[] = {{6, 14, 26, 14}, {16, 4, 16, 24}};
inline constexpr Stroke kMinus[] = {{4, 20, 23, 20}};
inline constexpr Stroke kPlus[] = {{4, 22, 23, 22}, {13, 10, 13, 34}};

inline constexpr GlyphRule kRules[] = {
    {.chars = Dot, .advance = 8, .dx = -3, .dy = 14, .v = 2},
    {.chars = OpenBracket, .needs = TallBrackets, .dx = -4, .dy = -6, .v = 4},
    {.chars = CloseBracket, .needs = TallBrackets, .clears = true, .dx = 6, .dy = -6, .v = 4},
    {.chars = Equals, .advance = 32, .dx = 4, .size = 14},
    {.needs = HighExponent, .clears = true, .advance = 24, .dy = -10, .h = 6, .size = 8},
    {.needs = Exponent, .clears = true, .where = InFraction, .advance = 24, .dy = -4, .h = 6, .size = 8},
    {.needs = Exponent, .clears = true, .advance = 24, .v = 2},
    {.chars = ItalicLetter, .where = InFraction, .advance = 32,
     .dx = 4, .dy = -16, .h = 12, .v = 5, .size = 8, .italic = true},
    {.chars = ItalicLetter, .dx = 4, .dy = -22, .h = 10, .v = 7, .size = 8, .italic = true},
    {.chars = Minus, .where = InFraction, .advance = 32, .ink = Strokes, .strokes = kFractionMinus},
    {.chars = Plus, .where = InFraction, .advance = 32, .ink = Strokes, .strokes = kFractionPlus},
    {.chars = Minus, .ink = Strokes, .strokes = kMinus},
    {.chars = Plus, .ink = Strokes, .strokes = kPlus},
    {.chars = Sign, .where = OnLine, .dx = -4, .h = 2},
    {.chars = Blank, .ink = Room},  // the half-width blank
    {.chars = DoubleByte, .where = InFraction, .advance = 38, .size = 11},
    {.chars = DoubleByte, .advance = 34, .h = 2},
    {.where = InFraction, .advance = 32, .h = 4, .v = 2},
    {},
};

}  // namespace glyph_rows

// The rules in the order they are tried: a character is drawn by the first that takes it in
// the drawing state; the last takes any character.
inline constexpr std::span<const GlyphRule> kGlyphRules{glyph_rows::kRules};

}  // namespace typeset
