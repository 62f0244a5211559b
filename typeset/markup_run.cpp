#include "typeset/markup_run.h"

#include <array>
#include <string>

#include "platform/core/text.h"
#include "typeset/glyph_table.h"
#include "typeset/run_reading.h"

namespace typeset {

namespace {

using Sign = std::array<platform::Point, 5>;

// Radical signs as offsets from the pen: a rising tick, the stroke down into the V, the tall
// stroke up, the top stroke. The overline continues the top stroke at its height.
constexpr Sign kSmallRadical{{{4, 24}, {8, 13}, {16, 29}, {24, -6}, {26, -6}}};
constexpr Sign kNormalRadical{{{4, 36}, {8, 24}, {16, 40}, {24, -4}, {32, -4}}};

}  // namespace

void draw_radical_sign(State& S, float colour, const std::array<platform::Point, 5>& offsets, float x, float y) {
  S.P.set_pen_width(3);
  auto at = offsets;
  for (auto& p : at) {
    p.x += x;
    p.y += y;
  }
  S.P.poly(at, rt::to_int(colour));
}

namespace {

// The sign as an open polyline at pen width 3 at the run's pen (x, y); opens the root and
// returns the pen moved past it.
float draw_radical(State& S, float colour, const Sign& sign, float root_mode, float advance, float x, float y) {
  draw_radical_sign(S, colour, sign, x, y);
  S.HROOT = root_mode;
  S.P.set_pen_width(3);
  S.TXM = x + advance;
  return S.TXM;
}

// The markup signs that stand for double-byte ones.
void translate(std::string& b) {
  if (b == "*") b = "×";
  if (b == "/") b = "÷";
  if (b == "@") b = "±";
  if (b == "!") b = "√";
}

}  // namespace

void draw_markup_run(State& S, float colour, std::string_view run, RunReading* reading) {
  // The run's pen: x advances glyph by glyph along the line y.
  float x = S.X;
  const float y = S.Y;
  const int pen = S.P.pen_width();
  S.P.set_font_name("ゴシック");
  S.P.set_font_size(16);
  S.P.set_bold(true);

  for (std::size_t i = 0; i < run.size();) {
    const std::size_t n = text::char_size(run, i);
    std::string ch(run.substr(i, n));
    i += n;
    translate(ch);
    if (ch == "^") {
      S.JYOU = kExponentNext;
    } else if (ch == "\\") {
      S.JYOUK = kExponentNext;
    } else if (ch == "ﾝ") {
      S.HROOT = kNoRoot;
      if (reading) reading->close_root();
    } else if (ch == "√" && S.BUN == kFractionPart) {
      x = draw_radical(S, colour, kSmallRadical, kSmallRoot, 26, x, y);
      if (reading) reading->open_root(false);
    } else if (ch == "√") {
      x = draw_radical(S, colour, kNormalRadical, kRoot, 28, x, y);
      if (reading) reading->open_root(false);
    } else {
      if (reading) reading->character(ch, S.JYOU == kExponentNext || S.JYOUK == kExponentNext);
      x = place_glyph(S, colour, ch, x, y);
      extend_root_overline(S, colour, x);
    }
  }

  S.X = x;
  S.P.set_bold(false);
  S.P.set_pen_width(pen);
}

}  // namespace typeset
