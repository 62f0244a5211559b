// The shared drawing state: the fields that the text drawers read and write and that the
// shell and every unit share with them. Routines take their inputs from these fields and
// leave their results in them (see CONVENTIONS.md, State). The shell's lesson context
// (shell/lesson.h) derives from this; a derived struct never declares a name again.
#pragma once

#include <string>

#include "platform/runtime.h"
#include "platform/surface.h"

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

  platform::Surface& P;  // where everything is drawn
  rt::Random RND;        // the one generator, seeded at start-up

  // Drawing state shared by every routine.
  float X = 0, Y = 0;      // text position: top-left of the first character cell
  float CCC1 = 0;          // text colour
  float CCC2 = 0, CCC3 = 0;  // box border and fill colours
  float HABA = 0, TATE = 0;  // box width and height
  std::string AA_s;        // text to draw (consumed)
  std::string A_s, B_s;    // string argument / scratch
  float DR = 0;            // the one saved pen width
  float LLT = 0;           // measured width
  float AAAX = 0, AAAY = 0;  // one-shot label/text offsets
  float I = 0;             // shared loop counter / scratch
  std::string I_s;         // the key a wait took

  // Markup mode state, kept from call to call.
  float BUN = 0, JYOU = 0, JYOUK = 0, HROOT = 0, TXM = 0, KAKKO = 0;

  // The formula run's working pen: TX advances glyph by glyph, TY is the run's line.
  float TX = 0, TY = 0;
  // The rest of a formula line, held aside while one of its fractions is drawn (measuring
  // the fraction's parts runs the drawer again, which uses AA_s).
  std::string AA_A_s;

  // The two lines of a two-line box.
  std::string A1_s, A2_s;

  // Geometry of the last fraction drawn or measured.
  float XT = 0, YT = 0, NAGA = 0, BSEN = 0, TBSI = 0, TBBO = 0;
  float TBSIYAKX = 0, TBSIYAKY = 0, TBBOYAKX = 0, TBBOYAKY = 0;
};

}  // namespace typeset
