// The shared drawing state: the fields that the text drawers read and write and that the
// shell and every unit share with them. A caller sets these fields for the drawers and
// reads what the drawers leave in them; a drawer's scratch stays in its locals and the text
// it draws is its argument (see DESIGN.md, State model). The shell's lesson context
// (shell/lesson.h) derives from this; a derived struct never declares a name again.
#pragma once

#include <string>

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

  // Each field: what it holds; who writes it (W) and who reads it (R). "Pages" are the
  // three programs' unit folders; a drawer is any routine of typeset/.
  platform::Surface& P;  // where everything is drawn. W: start-up or a test; R: every drawing routine
  rt::Random RND;        // the one generator. W: seeded by start-up; R: the drills' random problems

  // Drawing state shared by every routine.
  float X = 0;  // text x: the first cell's left. W: pages, shell, drawers (past the text); R: drawers, shell/page, pages
  float Y = 0;  // text y: the first cell's top. W: as X; R: drawers, shell/page, volume1 pages
  float CCC1 = 0;  // text colour. W: pages, shell prompts, key waits; R: drawers, key waits, prompts
  float CCC2 = 0;  // box border colour; a figure's line colour. W: pages, shell; R: boxed text, figures
  float CCC3 = 0;  // box fill colour. W: pages, shell page helpers, polygon; R: boxed text, polygon
  float HABA = 0;  // box width. W: pages, shell; R: boxed text
  float TATE = 0;  // box height. W: pages, shell; R: boxed text
  std::string I_s;  // the key a wait took. W: key waits, answer field; R: the same, the moving-points page

  // Markup mode state, kept from call to call (values: the constants above).
  float BUN = 0;    // fraction-part style. W: fractions, a page drawing parts itself; R: glyph table, run
  float JYOU = 0;   // "^": exponent next. W: markup and status drawers; R and cleared: glyph table, status
  float JYOUK = 0;  // "\": higher exponent next. W: markup run; R and cleared: glyph table
  float HROOT = 0;  // the open root. W: markup text and run; R: root overline, fractions
  float TXM = 0;    // where the open root's overline reached. W: markup drawers; R: root overline
  float KAKKO = 0;  // bracket style. W: pages, boxed text, angle labels, glyph table (a tall ")"); R: same
};

}  // namespace typeset
