// The shared drawing state: the surface, the pen and the markup modes, shared with the shell
// and every unit. The text a drawer draws and its colour are its arguments, its end is
// returned, and its scratch stays in its locals (see DESIGN.md, State model). The shell's
// lesson context (shell/lesson/lesson.h) derives from this; a derived struct never declares
// a name again.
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
inline constexpr float kNoRoot = 0;      // none: no overline is drawn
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

  // Each field: what it holds, and how long it is kept.
  platform::Surface& P;  // where everything is drawn; given by start-up or a test for the whole run

  // The pen (DESIGN.md, State model), from which a fraction's or a box's parts, a calendar's
  // cells and a run's glyphs continue one from another.
  float X = 0;  // pen x: where the next text's first cell starts, moved past each text drawn
  float Y = 0;  // pen y: the next text's top, kept by every drawer

  // Markup modes (values: the constants above). draw_fraction sets BUN for its parts and puts it
  // back, as does a page that draws a fraction one part a key; a page sets KAKKO just before the
  // text it is for.
  float BUN = 0;    // how the runs are set: as a fraction part while one fraction's parts are drawn, else on the line
  float JYOU = 0;   // "^" seen: the next character, perhaps in the next text, is an exponent
  float JYOUK = 0;  // "\" seen: the next character, perhaps in the next text, is a higher exponent
  float HROOT = 0;  // the open radical, closed by "ﾝ" in its text or a later one: where its overline runs
  float TXM = 0;    // where the open radical's overline starts (its sign's end), for each later glyph under it
  float KAKKO = 0;  // bracket style: tall for one text with a tall pair, whose ")" puts it back to plain
};

}  // namespace typeset
