#include "typeset/glyph_table.h"

#include <string>

#include "platform/text.h"

namespace typeset {

namespace {

constexpr const char* kGothic = "ゴシック";
constexpr const char* kSerif = "Times New Roman";

bool is_italic_letter(const std::string& b) { return b == "a" || b == "x" || b == "c"; }
bool is_sign(const std::string& b) { return b == "×" || b == "÷" || b == "±"; }

// B_s with its top-left at (TX + dx, TY + dy), magnified h x v.
void put(State& S, float dx, float dy, float h, float v) {
  S.P.text(S.TX + dx, S.TY + dy, h, v, rt::to_int(S.CCC1), S.B_s);
}

// A thick stroke from (TX + dx1, TY + dy1) to (TX + dx2, TY + dy2).
void stroke(State& S, float dx1, float dy1, float dx2, float dy2) {
  S.P.line(S.TX + dx1, S.TY + dy1, S.TX + dx2, S.TY + dy2, rt::to_int(S.CCC1));
}

void with_size(State& S, float size, float dx, float dy, float h, float v) {
  S.P.set_font_size(size);
  put(S, dx, dy, h, v);
  S.P.set_font_size(16);
}

// "a", "x" and "c" in italic serif at size 8, then back to the run's Gothic 16.
void italic_letter(State& S, float dx, float dy, float h, float v) {
  S.P.set_font_name(kSerif);
  S.P.set_font_size(8);
  S.P.set_italic(true);
  put(S, dx, dy, h, v);
  S.P.set_font_name(kGothic);
  S.P.set_font_size(16);
  S.P.set_italic(false);
}

}  // namespace

void place_glyph(State& S) {
  const std::string& b = S.B_s;
  // The character's Shift-JIS byte length: 2 for a double-byte one.
  const int width = b.empty() ? 0 : text::sjis_width(b, 0);
  const bool fraction = S.BUN == kFractionPart;
  float advance = 0;

  if (b == ".") {
    put(S, -3, 14, 3, 2);
    advance = 8;
  } else if (S.KAKKO == kTallBrackets && b == "(") {
    put(S, -4, -6, 3, 4);
    advance = 27;
  } else if (S.KAKKO == kTallBrackets && b == ")") {
    put(S, 6, -6, 3, 4);
    S.KAKKO = kPlainBrackets;
    advance = 27;
  } else if (b == "=") {
    S.P.set_bold(true);
    with_size(S, 14, 4, 0, 3, 3);
    advance = 32;
  } else if (S.JYOUK == kExponentNext) {
    with_size(S, 8, 0, -10, 6, 3);
    S.JYOUK = kNoExponent;
    advance = 24;
  } else if (S.JYOU == kExponentNext && fraction) {
    with_size(S, 8, 0, -4, 6, 3);
    S.JYOU = kNoExponent;
    advance = 24;
  } else if (S.JYOU == kExponentNext) {
    put(S, 0, 0, 3, 2);
    S.JYOU = kNoExponent;
    advance = 24;
  } else if (is_italic_letter(b) && fraction) {
    italic_letter(S, 4, -16, 12, 5);
    advance = 32;
  } else if (is_italic_letter(b)) {
    italic_letter(S, 4, -22, 10, 7);
    advance = 27;
  } else if ((b == "-" || b == "+") && fraction) {
    S.P.set_pen_width(5);
    stroke(S, 6, 14, 26, 14);
    if (b == "+") stroke(S, 16, 4, 16, 24);
    S.P.set_pen_width(3);
    advance = 32;
  } else if (b == "-") {
    S.P.set_pen_width(5);
    stroke(S, 4, 20, 23, 20);
    S.P.set_pen_width(3);
    advance = 27;
  } else if (b == "+") {
    S.P.set_pen_width(5);
    stroke(S, 4, 22, 23, 22);
    stroke(S, 13, 10, 13, 34);
    S.P.set_pen_width(3);
    advance = 27;
  } else if (is_sign(b) && !fraction) {
    put(S, -4, 0, 2, 3);
    advance = 27;
  } else if (b == " ") {
    advance = 27;  // the half-width blank: room, no ink
  } else if (width == 2 && fraction) {
    with_size(S, 11, 0, 0, 3, 3);
    advance = 38;
  } else if (width == 2) {
    put(S, 0, 0, 2, 3);
    advance = 34;
  } else if (fraction) {
    put(S, 0, 0, 4, 2);
    advance = 32;
  } else {
    put(S, 0, 0, 3, 3);
    advance = 27;
  }
  S.TX += advance;
}

void extend_root_overline(State& S) {
  float rise = 0;
  if (S.HROOT == kRoot) {
    rise = 4;
  } else if (S.HROOT == kSmallRoot) {
    rise = 6;
  } else {
    S.TXM = S.TX;
    return;
  }
  S.P.set_pen_width(3);
  S.P.line(S.TXM, S.Y - rise, S.TX, S.Y - rise, rt::to_int(S.CCC1));
  S.P.set_pen_width(3);
}

}  // namespace typeset
