// Stacked fractions of the formula markup.
#pragma once

#include <string>

#include "typeset/state.h"

namespace typeset {

// Lays out and draws the fraction whose text (without the two "ﾀ") is `whole`, at (X, Y):
// the parts measured in fraction style, the bar of pen width 4 at Y + 25 as long as the
// wider part, a tall root's overline at Y - 14 while HROOT is kTallRoot, then the
// denominator and the numerator centred on the bar. Writes XT, YT, NAGA, BSEN, TBSIYAKX/Y
// and TBBOYAKX/Y; leaves X = XT + NAGA, Y = YT, BUN = kOnLine, the pen width as
// found. A text without "/" is all numerator over an empty denominator.
void draw_fraction(State& S, const std::string& whole);

}  // namespace typeset
