#include "typeset/fraction.h"

#include <string>

#include "typeset/markup.h"
#include "typeset/markup_run.h"

namespace typeset {

namespace {

bool holds(const std::string& s, const char* sought) { return s.find(sought) != std::string::npos; }

// The width of a part as drawn in fraction style.
float measure_part(State& S, const std::string& part) {
  S.BUN = kFractionPart;
  return measure_text_width(S, part);
}

void draw_part(State& S, const std::string& part, float x, float y) {
  S.X = x;
  S.Y = y;
  S.BUN = kFractionPart;
  draw_markup_run(S, part);
}

}  // namespace

void draw_fraction(State& S, const std::string& whole) {
  S.XT = S.X;
  S.YT = S.Y;
  const bool rooted = holds(whole, "!") || holds(whole, "√");

  const std::size_t slash = whole.find('/');
  const std::string numerator = whole.substr(0, slash);
  const std::string denominator = slash == std::string::npos ? std::string() : whole.substr(slash + 1);

  const float numerator_width = measure_part(S, numerator);
  const float denominator_width = measure_part(S, denominator);
  S.BUN = kOnLine;
  S.NAGA = numerator_width >= denominator_width ? numerator_width : denominator_width;
  const float numerator_offset = (S.NAGA - numerator_width) / 2;
  const float denominator_offset = (S.NAGA - denominator_width) / 2;

  const int colour = rt::to_int(S.CCC1);
  S.P.set_pen_width(4);
  S.BSEN = S.YT + 25;
  S.P.line(S.XT, S.BSEN, S.XT + S.NAGA, S.BSEN, colour);
  S.P.set_pen_width(rt::to_int(S.DR));

  if (S.HROOT == kTallRoot) {  // the overline of the tall root drawn just before the fraction
    S.P.set_pen_width(3);
    S.P.line(S.XT, S.YT - 14, S.XT + S.NAGA, S.YT - 14, colour);
    S.P.set_pen_width(rt::to_int(S.DR));
  }

  // A raised or rooted denominator hangs lower; so does every part under a root.
  float denominator_y = S.YT + (holds(denominator, "√") || holds(denominator, "^") ? 36 : 28);
  if (rooted) denominator_y += 8;

  S.TBSIYAKX = S.XT + numerator_offset;
  S.TBSIYAKY = S.YT - 10;
  S.TBBOYAKX = S.XT + denominator_offset;
  S.TBBOYAKY = denominator_y;

  draw_part(S, denominator, S.TBBOYAKX, S.TBBOYAKY);
  draw_part(S, numerator, S.TBSIYAKX, S.TBSIYAKY);

  S.BUN = kOnLine;
  S.X = S.XT + S.NAGA;
  S.Y = S.YT;
}

}  // namespace typeset
