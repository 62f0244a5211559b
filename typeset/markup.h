// The formula markup drawer: the entry point for every lesson text, and width measuring.
#pragma once

#include <string>
#include <string_view>

#include "typeset/state.h"

namespace typeset {

// Draws the markup text `markup` from (X, Y) in `colour`: fractions ("ﾀ"num"/"den"ﾀ") go to
// draw_fraction, "#" draws the tall radical, "^" sets JYOU, every other character goes to
// draw_markup_run. Leaves X past the text and returns it, Y unchanged, the pen width as
// found. The markup mode state carries over to the next call. An unpaired "ﾀ" is dropped.
float draw_markup_text(State& S, float colour, std::string_view markup);

// The width of the markup text `text`: how far drawing it from the current mode state would
// advance X. Runs the drawer at (0, 1800) without painting or logging; X and Y come
// back as they were, and everything else (mode state, font) as a drawing of the text leaves
// it, KAKKO included.
float measure_text_width(State& S, const std::string& text);

// The width of `text` for drawing it next: measured as measure_text_width measures it, with
// the bracket style (KAKKO) left as it was, so that a tall ")" consumed by the measurement is
// still tall when the text is drawn. The rest of the mode state is left as the measurement
// leaves it.
float measure_before_drawing(State& S, const std::string& text);

}  // namespace typeset
