/*
 * Draws one character by the first table rule that fits both it and the flags in State, and
 * returns the pen x moved on by that rule's advance. place_glyph reads the flags into a snapshot,
 * draws, and only then clears the flag the rule waited for. It leaves S.X alone: the caller
 * carries the returned x and can pass it to extend_root_overline.
 */
#include "typeset/glyph_table.h"

#include <string>

#include "platform/core/text.h"
#include "typeset/glyph_rules.h"

namespace typeset {

namespace {

constexpr const char* kGothic = "ゴシック";
constexpr const char* kSerif = "Times New Roman";

using enum Chars;
using enum Needs;
using enum Where;
using enum Ink;

// A rule that needs no flag also fits while one is pending and leaves it set: in "^.2" the dot's
// rule passes the exponent on to the "2".
bool holds(Needs n, GlyphState g) {
  switch (n) {
    case TallBrackets: return g.tall_brackets;
    case HighExponent: return g.high_exponent;
    case Exponent: return g.exponent;
    case Nothing: break;
  }
  return true;
}

bool holds(Where w, GlyphState g) { return w == Anywhere || (w == InFraction) == g.fraction; }

// Clears just the flag the rule needed, so with both exponent flags set the first character uses
// up JYOUK and the second JYOU.
void clear(Needs n, State& S) {
  if (n == TallBrackets) S.KAKKO = kPlainBrackets;
  if (n == HighExponent) S.JYOUK = kNoExponent;
  if (n == Exponent) S.JYOU = kNoExponent;
}

// `ch` with its top-left at the pen (x, y) + (dx, dy), in the rule's font, then back to the
// run's.
void put(State& S, float colour, const GlyphRule& r, std::string_view ch, float x, float y) {
  if (r.italic) {
    S.P.set_font_name(kSerif);
    S.P.set_italic(true);
  }
  S.P.set_font_size(r.size);
  S.P.text(x + r.dx, y + r.dy, r.h, r.v, rt::to_int(colour), ch);
  S.P.set_font_size(kRunFontSize);
  if (r.italic) {
    S.P.set_font_name(kGothic);
    S.P.set_italic(false);
  }
}

void draw_strokes(State& S, float colour, const GlyphRule& r, float x, float y) {
  S.P.set_pen_width(kStrokePen);
  for (const Stroke& s : r.strokes)
    S.P.line(x + s.dx1, y + s.dy1, x + s.dx2, y + s.dy2, rt::to_int(colour));
  S.P.set_pen_width(kPenAfterStrokes);
}

}  // namespace

std::string_view only_char(Chars c) {
  switch (c) {
    case Dot: return ".";
    case OpenBracket: return "(";
    case CloseBracket: return ")";
    case Equals: return "=";
    case Minus: return "-";
    case Plus: return "+";
    case Blank: return " ";
    case ItalicLetter:
    case Sign:
    case DoubleByte:
    case Any: break;
  }
  return {};
}

bool takes(Chars c, std::string_view ch) {
  switch (c) {
    case ItalicLetter: return ch == "a" || ch == "x" || ch == "c";
    case Sign: return ch == "×" || ch == "÷" || ch == "±";
    case DoubleByte: return !ch.empty() && text::sjis_width(ch, 0) == 2;
    case Any: return true;
    default: return ch == only_char(c);
  }
}

GlyphState glyph_state(const State& S) {
  return {.tall_brackets = S.KAKKO == kTallBrackets,
          .high_exponent = S.JYOUK == kExponentNext,
          .exponent = S.JYOU == kExponentNext,
          .fraction = S.BUN == kFractionPart};
}

const GlyphRule& glyph_rule(std::string_view ch, GlyphState g) {
  // The order of the rows decides: "±" on the line stops at the Sign row and advances 27, while in
  // a fraction that row fails and a DoubleByte row gives 38.
  for (const GlyphRule& r : kGlyphRules)
    if (takes(r.chars, ch) && holds(r.needs, g) && holds(r.where, g)) return r;
  return kGlyphRules.back();
}

float place_glyph(State& S, float colour, std::string_view ch, float x, float y) {
  const GlyphRule& r = glyph_rule(ch, glyph_state(S));
  if (r.ink == Text) put(S, colour, r, ch, x, y);
  if (r.ink == Strokes) draw_strokes(S, colour, r, x, y);
  if (r.clears) clear(r.needs, S);
  return x + r.advance;
}

// Each call draws the whole overline again from TXM, so it grows with x as glyphs are added.
void extend_root_overline(State& S, float colour, float x) {
  float rise = 0;
  if (S.HROOT == kRoot) {
    rise = 4;
  } else if (S.HROOT == kSmallRoot) {
    rise = 6;
  } else {
    // A tall root ends here too: draw_fraction draws its overline, as long as the bar.
    return;
  }
  S.P.set_pen_width(3);
  S.P.line(S.TXM, S.Y - rise, x, S.Y - rise, rt::to_int(colour));
  S.P.set_pen_width(3);
}

}  // namespace typeset
