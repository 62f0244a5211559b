#include "typeset/markup.h"

#include <array>
#include <string>

#include "platform/core/text.h"
#include "typeset/fraction.h"
#include "typeset/markup_run.h"
#include "typeset/run_reading.h"

namespace typeset {

namespace {

// The tall radical before a fraction, as offsets from the pen: it reaches from 14 pixels
// above the line's top down beside the denominator; its top stroke ends 6 pixels past the
// fraction's start, where the fraction's own overline takes over.
constexpr std::array<platform::Point, 5> kTallRadical{{{4, 36}, {8, 24}, {16, 60}, {30, -14}, {38, -14}}};

void draw_tall_radical(State& S, float colour) {
  const int pen = S.P.pen_width();
  draw_radical_sign(S, colour, kTallRadical, S.X, S.Y);
  S.P.set_pen_width(pen);
}

// Measuring draws below the page with the surface's painting and logging switched off; the
// switch is put back even when a run-time error unwinds through the drawing.
class Measuring {
 public:
  explicit Measuring(platform::Surface& p) : p_(p) { p_.begin_measuring(); }
  ~Measuring() { p_.end_measuring(); }
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;

 private:
  platform::Surface& p_;
};

// The colour a measurement draws in: it paints nothing, so any colour will do.
constexpr float kUnseen = 0;

}  // namespace

float draw_markup_text(State& S, float colour, std::string_view markup) {
  // Each step below gives back the pen width it found, so the text leaves it as found. The
  // reading (run_reading.h) is told each step as it is drawn.
  RunReading reading(S, RunReading::Kind::Markup);
  RunReading* const r = reading.active() ? &reading : nullptr;
  std::string rest(markup);
  while (!rest.empty()) {
    const std::size_t n = text::char_size(rest, 0);
    const std::string ch = rest.substr(0, n);
    rest.erase(0, n);

    if (ch == "ﾀ") {
      // The closing mark is searched character by character, so no trail byte of a
      // double-byte character is taken for it. Without one, this mark is dropped.
      const int close = text::kinstr(rest, "ﾀ");
      if (close == 0) continue;
      const std::string fraction = text::kleft(rest, close - 1);
      rest = text::kmid(rest, close + 1);
      draw_fraction(S, colour, fraction, r);
    } else if (ch == "#") {
      draw_tall_radical(S, colour);
      if (r) r->open_root(true);
      S.HROOT = kTallRoot;
      S.X += 32;
    } else if (ch == "^") {
      S.JYOU = kExponentNext;
    } else {
      draw_markup_run(S, colour, ch, r);
    }
  }
  reading.say(colour, S.X);
  return S.X;
}

float measure_text_width(State& S, const std::string& text) {
  // Kept locally, not in shared fields: measuring a fraction measures its parts from
  // inside this call, and the outer caller must still get its own X, Y back.
  const float x = S.X, y = S.Y;
  S.X = 0;
  S.Y = 1800;
  {
    Measuring quiet(S.P);
    draw_markup_text(S, kUnseen, text);
  }
  const float width = S.X;
  S.X = x;
  S.Y = y;
  return width;
}

float measure_before_drawing(State& S, const std::string& text) {
  const float brackets = S.KAKKO;
  const float width = measure_text_width(S, text);
  S.KAKKO = brackets;
  return width;
}

}  // namespace typeset
