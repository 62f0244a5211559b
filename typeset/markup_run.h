// The character-level stage of the formula drawer.
#pragma once

#include <array>
#include <string_view>

#include "typeset/state.h"

namespace typeset {

class RunReading;

// Draws the markup run `run` from (X, Y) in `colour` and leaves X just past it, Y
// unchanged. Translates "*" "/" "@" "!" to "×" "÷" "±" "√", records the markers "^" (JYOU),
// "\" (JYOUK) and "ﾝ" (closes the root), draws the radical signs itself (small while BUN is
// kFractionPart) and hands every other character to the glyph table and the root overline
// step.
// Selects "ゴシック" 16 bold at entry; leaves bold off and the pen width as found. The mode state (JYOU, JYOUK, HROOT, TXM, KAKKO) is never reset.
// Tells `reading`, when given, each character, root and exponent it draws (run_reading.h).
void draw_markup_run(State& S, float colour, std::string_view run, RunReading* reading = nullptr);

// A radical sign: an open five-point polyline in `colour` at pen width 3, its points offsets
// from (x, y). Leaves the pen width at 3.
void draw_radical_sign(State& S, float colour, const std::array<platform::Point, 5>& offsets, float x, float y);

}  // namespace typeset
