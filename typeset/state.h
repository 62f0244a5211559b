// The shared drawing state: the fields that the text drawers read and write and that the
// shell and every unit share with them. A caller sets these fields for the drawers and
// reads what the drawers leave in them; a drawer's scratch stays in its locals and the text
// it draws is its argument (see DESIGN.md, State model). The shell's lesson context
// (shell/lesson/lesson.h) derives from this; a derived struct never declares a name again.
#pragma once

#include "platform/core/runtime.h"
#include "platform/core/surface.h"

namespace typeset {

// The values of the markup drawer's mode fields (floats, like every shared field).
// BUN: how a run is set.
inline constexpr float kOnLine = 0;        // on the text line
inline constexpr float kFractionPart = 1;  // as a fraction's numerator or denominator
// JYOU ("^") and JYOUK ("\"): the next character is an exponent, JYOUK's set higher; the
// character takes the mark away.
inline constexpr float kNoExponent = 0;
inline constexpr float kExponentNext = 1;
// HROOT: the radical the pen is under, which decides where its overline runs.
inline constexpr float kNoRoot = 0;      // none: TXM follows the pen
inline constexpr float kRoot = 1;        // a radical on the line: overline at Y - 4
inline constexpr float kSmallRoot = 11;  // a radical in a fraction part: overline at Y - 6
inline constexpr float kTallRoot = 22;   // "#" before a fraction: the fraction draws it at its top - 14
// KAKKO: how "(" and ")" are drawn; a tall ")" sets it back to plain.
inline constexpr float kPlainBrackets = 0;
inline constexpr float kTallBrackets = 1;

struct State {
  explicit State(platform::Surface& surface) : P(surface) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Each field: what it holds; who writes it (W) and who reads it (R), each a lesson folder
  // (typeset, shell, volume1, volume2, applications) or a routine; shell/lesson/field_glosses_test.cpp
  // holds these names to the code.
  platform::Surface& P;  // where everything is drawn. Given by start-up or a test; used by every drawing routine

  // Drawing state shared by every routine.
  float X = 0;  // text x: the first cell's left. W: typeset, shell, volume1, hidden_fraction_reveal, word_box; R: typeset, text_step, boxed_step_by, volume1, word_box
  float Y = 0;  // text y: the first cell's top. W: typeset, shell, volume1, hidden_fraction_reveal, word_box; R: typeset, text_step, boxed_step_by, volume1

  // Markup mode state, kept from call to call (values: the constants above).
  float BUN = 0;    // fraction-part style. W: typeset, hidden_fraction_reveal; R: draw_markup_run, glyph_state
  float JYOU = 0;   // "^": exponent next. W: typeset; R: draw_typeset_chars, glyph_state
  float JYOUK = 0;  // "\": higher exponent next. W: draw_markup_run, clear; R: glyph_state
  float HROOT = 0;  // the open root. W: typeset; R: draw_fraction, extend_root_overline
  float TXM = 0;    // where the open root's overline reached. W: typeset; R: draw_radical, extend_root_overline
  float KAKKO = 0;  // bracket style, a tall ")" putting it back to plain. W: measure_before_drawing, draw_boxed_two_lines, clear, plain_brackets, tall_brackets; R: typeset
};

}  // namespace typeset
