// Stacked fractions of the formula markup.
#pragma once

#include <string>

#include "platform/core/surface.h"
#include "typeset/state.h"

namespace typeset {

class RunReading;

// Where a fraction's parts went.
struct FractionLayout {
  float left = 0, top = 0;        // the fraction's top-left: the pen it started from
  float bar_length = 0;           // the bar's length: the wider part's width
  float bar_y = 0;                // the bar's y
  platform::Point numerator{};    // the numerator's top-left
  platform::Point denominator{};  // the denominator's top-left
};

// Lays out and draws the fraction whose text (without the two "ﾀ") is `whole`, at (X, Y), in
// `colour`:
// the parts measured in fraction style, the bar of pen width 4 at Y + 25 as long as the
// wider part, a tall root's overline at Y - 14 while HROOT is kTallRoot, then the
// denominator and the numerator centred on the bar. Returns that layout; leaves X past the
// bar, Y as given, BUN = kOnLine, the pen width as found. A text without "/" is all
// numerator over an empty denominator. Tells `reading`, when given, the fraction and its parts
// (run_reading.h).
FractionLayout draw_fraction(State& S, float colour, const std::string& whole, RunReading* reading = nullptr);

}  // namespace typeset
