// Filled boxes with one or two lines of formula markup centred in them.
//
// Each routine draws the box (`box.border`, `box.fill`, at the page's pen width) before the
// text (in `colour`), centres the text on its measured width (never left of the box, half
// pixels kept), draws it with KAKKO as it was at entry, and leaves X at the box's right edge
// (which it returns) and Y as given. A text line counts 44 pixels high.
#pragma once

#include <string>

#include "typeset/state.h"

namespace typeset {

// A box's size and colours.
struct BoxStyle {
  float width = 0, height = 0;
  float border = 0, fill = 0;
};

// Box with its top-left at (X, Y); `text` at Y + floor((box.height - 44) / 2).
float draw_boxed_text(State& S, const BoxStyle& box, float colour, const std::string& text);

// `text` drawn on the text line at Y; the box placed around that line, from
// Y - floor((box.height - 44) / 2), where draw_boxed_text would have put it.
float draw_boxed_text_on_line(State& S, const BoxStyle& box, float colour, const std::string& text);

// Box with its top-left at (X, Y); `upper` at Y + floor((box.height / 2 - 44) / 2) and
// `lower` 44 pixels lower, each centred on its own width.
float draw_boxed_two_lines(State& S, const BoxStyle& box, float colour, const std::string& upper,
                          const std::string& lower);

}  // namespace typeset
