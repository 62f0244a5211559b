// The last stage of a formula run: how one character is drawn and how far it moves the pen.
#pragma once

#include "typeset/state.h"

namespace typeset {

// Draws the character in B_s at the run's pen (TX, TY) by the first matching row of the
// glyph table (face, size, magnification and offset, or pen strokes) and advances TX.
// Consumes JYOU, JYOUK and a tall ")" clears KAKKO. Restores the font it changed; a stroke
// leaves the pen width at 3.
void place_glyph(State& S);

// Keeps an open root's overline in step with the pen: HROOT kRoot draws it from TXM to TX at
// Y - 4, kSmallRoot at Y - 6 (pen width 3, left at 3); otherwise TXM follows TX.
void extend_root_overline(State& S);

}  // namespace typeset
