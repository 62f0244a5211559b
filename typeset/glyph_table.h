// The last stage of a formula run: how one character is drawn and how far it moves the pen.
// The rules are one table (`kGlyphRules`, typeset/glyph_rules.h) that the drawer follows and
// the tests' glyph reader (shell/testing/test_pages.h) inverts, so that the two cannot drift
// apart.
#pragma once

#include <span>
#include <string_view>

#include "typeset/state.h"

namespace typeset {

// The characters a rule takes.
enum class Chars {
  Dot,           // "."
  OpenBracket,   // "("
  CloseBracket,  // ")"
  Equals,        // "="
  ItalicLetter,  // "a", "x", "c"
  Minus,         // "-"
  Plus,          // "+"
  Sign,          // "×", "÷", "±"
  Blank,         // " "
  DoubleByte,    // any character of Shift-JIS width 2
  Any,
};
// The one character of a class of one ("." for Dot); empty for the others.
std::string_view only_char(Chars c);
bool takes(Chars c, std::string_view ch);

// The flag a rule waits for: KAKKO kTallBrackets, JYOUK or JYOU kExponentNext.
enum class Needs { Nothing, TallBrackets, HighExponent, Exponent };
// Where the rule applies: anywhere, in a fraction's part (BUN kFractionPart) or on the line.
enum class Where { Anywhere, InFraction, OnLine };
// What the rule puts on the page: the character as text, pen strokes, or only room.
enum class Ink { Text, Strokes, Room };

// A stroke from the pen + (dx1, dy1) to the pen + (dx2, dy2), drawn at kStrokePen; the pen is
// left at kPenAfterStrokes.
struct Stroke {
  float dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
};
inline constexpr int kStrokePen = 5;
inline constexpr int kPenAfterStrokes = 3;

// The run's font, which a rule that changes the font comes back to.
inline constexpr float kRunFontSize = 16;

struct GlyphRule {
  Chars chars = Chars::Any;
  Needs needs = Needs::Nothing;
  bool clears = false;  // the flag it needs is cleared after drawing
  Where where = Where::Anywhere;
  float advance = 27;  // how far the pen moves on
  Ink ink = Ink::Text;
  // Text: the character's top-left at the pen + (dx, dy), magnified h x v, in Gothic at
  // `size`, or in italic serif at `size` for an italic rule.
  float dx = 0, dy = 0, h = 3, v = 3;
  float size = kRunFontSize;
  bool italic = false;
  std::span<const Stroke> strokes = {};
};

// The state a rule looks at.
struct GlyphState {
  bool tall_brackets = false;  // KAKKO is kTallBrackets
  bool high_exponent = false;  // JYOUK is kExponentNext
  bool exponent = false;       // JYOU is kExponentNext
  bool fraction = false;       // BUN is kFractionPart
};
GlyphState glyph_state(const State& S);

// The rule that draws `ch` in state `g`: the first that takes it.
const GlyphRule& glyph_rule(std::string_view ch, GlyphState g);

// Draws the character `ch` in `colour` at the run's pen (x, y) by its rule (face, size,
// magnification and offset, or pen strokes) and returns the pen x moved past it. Consumes JYOU, JYOUK and a
// tall ")" clears KAKKO. Restores the font it changed; a stroke leaves the pen width at
// kPenAfterStrokes.
float place_glyph(State& S, float colour, std::string_view ch, float x, float y);

// Keeps an open root's overline in step with the pen x: HROOT kRoot draws it in `colour` from
// TXM to x at Y - 4, kSmallRoot at Y - 6 (pen width 3, left at 3); otherwise draws nothing.
void extend_root_overline(State& S, float colour, float x);

}  // namespace typeset
