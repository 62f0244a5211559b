// The status-line text drawer: prompts, sub-menu lines, banners and the answer echo, one
// bold 16-pixel cell per character, half-width signs shown through the full-width tables.
#pragma once

#include "typeset/state.h"

namespace typeset {

// Deletes every half-width blank from A_s (double-byte characters and "　" stay).
void remove_spaces(State& S);

// Replaces the one character in B_s by its full-width glyph from the two tables, or leaves
// it unchanged when it is in neither.
void to_full_width(State& S);

// Draws A_s glyph by glyph from (X, Y) in colour CCC1, bold, at magnification 1 x 1; returns
// the pen x past the last cell and leaves A_s without its blanks. "^" keeps the next
// character half-width (JYOU); one-byte glyphs are drawn 4 pixels higher; "．" takes no cell.
// An empty A_s is one blank cell. X and Y are not changed; bold is left on.
float draw_typeset_chars(State& S);

// Draws AA_s one character at a time through draw_typeset_chars, so a half-width blank is
// an empty 16-pixel cell. Leaves X past the text, AA_s empty.
void draw_status_text(State& S);

}  // namespace typeset
