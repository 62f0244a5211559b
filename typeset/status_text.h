// The status-line text drawer: prompts, sub-menu lines, banners and the answer echo, one
// bold 16-pixel cell per character, half-width signs shown through the full-width tables.
#pragma once

#include <string>
#include <string_view>

#include "typeset/state.h"

namespace typeset {

// The full-width glyph of the one character `ch` from the two tables, or `ch` itself when it
// is in neither.
std::string to_full_width(std::string_view ch);

// Draws `chars` without their half-width blanks (double-byte characters and "　" stay) glyph
// by glyph from (X, Y) in `colour`, bold, at magnification 1 x 1; returns the pen x past
// the last cell. "^" keeps the next character half-width (JYOU); one-byte glyphs are drawn
// 4 pixels higher; "．" takes no cell. A text left empty is one blank cell. X and Y are not
// changed; bold is left on.
float draw_typeset_chars(State& S, float colour, std::string_view chars);

// Draws `line` in `colour` one character at a time through draw_typeset_chars, so a half-width blank is
// an empty 16-pixel cell. Leaves X past the text.
void draw_status_text(State& S, float colour, std::string_view line);

}  // namespace typeset
