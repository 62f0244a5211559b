/*
 * Splits a fraction's text at its first slash, measures both parts, then draws the bar and each
 * part centred on it, the denominator first. Both helpers switch BUN to fraction style and
 * draw_fraction puts it back on the line. Positions are worked out from the pen saved at entry,
 * since drawing a part moves it.
 */
#include "typeset/fraction.h"

#include <string>

#include "typeset/markup.h"
#include "typeset/markup_run.h"
#include "typeset/run_reading.h"

namespace typeset {

namespace {

bool holds(const std::string& s, const char* sought) { return s.find(sought) != std::string::npos; }

// The width of a part as drawn in fraction style.
float measure_part(State& S, const std::string& part) {
  S.BUN = kFractionPart;
  return measure_text_width(S, part);
}

void draw_part(State& S, float colour, const std::string& part, float x, float y, RunReading* reading,
               bool numerator) {
  if (reading) reading->part(numerator);
  S.X = x;
  S.Y = y;
  S.BUN = kFractionPart;
  draw_markup_run(S, colour, part, reading);
}

}  // namespace

FractionLayout draw_fraction(State& S, float colour, const std::string& whole, RunReading* reading) {
  FractionLayout f{.left = S.X, .top = S.Y};
  const int pen = S.P.pen_width();
  const bool rooted = holds(whole, "!") || holds(whole, "√");

  const std::size_t slash = whole.find('/');
  const std::string numerator = whole.substr(0, slash);
  const std::string denominator = slash == std::string::npos ? std::string() : whole.substr(slash + 1);

  const float numerator_width = measure_part(S, numerator);
  const float denominator_width = measure_part(S, denominator);
  S.BUN = kOnLine;
  f.bar_length = numerator_width >= denominator_width ? numerator_width : denominator_width;
  // In "1/ 2" the widths are 32 and 59, so the numerator moves (59 - 32) / 2 = 13.5 right and the
  // denominator 0.
  const float numerator_offset = (f.bar_length - numerator_width) / 2;
  const float denominator_offset = (f.bar_length - denominator_width) / 2;

  const int ink = rt::to_int(colour);
  S.P.set_pen_width(4);
  f.bar_y = f.top + 25;
  S.P.line(f.left, f.bar_y, f.left + f.bar_length, f.bar_y, ink);
  S.P.set_pen_width(pen);

  // Tested before the parts are drawn, because a root sign inside a part changes HROOT.
  if (S.HROOT == kTallRoot) {  // the overline of the tall root drawn just before the fraction
    S.P.set_pen_width(3);
    S.P.line(f.left, f.top - 14, f.left + f.bar_length, f.top - 14, ink);
    S.P.set_pen_width(pen);
  }

  // A raised or rooted denominator hangs lower; so does every part under a root.
  float denominator_y = f.top + (holds(denominator, "√") || holds(denominator, "^") ? 36 : 28);
  // For "1/√2ﾝ" both steps apply, 36 + 8 = 44 below the top; for "1/!2ﾝ" only this one does, 28 +
  // 8 = 36.
  if (rooted) denominator_y += 8;

  f.numerator = {f.left + numerator_offset, f.top - 10};
  f.denominator = {f.left + denominator_offset, denominator_y};

  if (reading) reading->begin_fraction();
  draw_part(S, colour, denominator, f.denominator.x, f.denominator.y, reading, false);
  draw_part(S, colour, numerator, f.numerator.x, f.numerator.y, reading, true);
  if (reading) reading->end_fraction();

  S.BUN = kOnLine;
  // The numerator, drawn last, leaves the pen at its own end, which falls short of the bar's when
  // the denominator is wider.
  S.X = f.left + f.bar_length;
  S.Y = f.top;
  return f;
}

}  // namespace typeset
