#include "typeset/boxed_text.h"

#include <string>

#include "typeset/markup.h"

namespace typeset {

namespace {

constexpr float kLine = 44;  // the height a text line takes in a box

// The offset that centres `text` across the box: half the room left, never negative, half
// pixels kept, the text measured from the bracket style it is then drawn from.
float centring(State& S, float box_width, const std::string& text) {
  const float d = (box_width - measure_before_drawing(S, text)) / 2;
  return d < 0 ? 0 : d;
}

void draw_box(State& S, const BoxStyle& box, float x, float y) {
  S.P.fill(x, y, x + box.width, y + box.height, rt::to_int(box.border), rt::to_int(box.fill));
}

void draw_line_of_text(State& S, float colour, const std::string& text, float x, float y) {
  S.X = x;
  S.Y = y;
  draw_markup_text(S, colour, text);
}

}  // namespace

float draw_boxed_text(State& S, const BoxStyle& box, float colour, const std::string& text) {
  const float left = S.X, top = S.Y;
  const float d = centring(S, box.width, text);
  const float text_top = top + rt::floor((box.height - kLine) / 2);
  draw_box(S, box, left, top);
  draw_line_of_text(S, colour, text, left + d, text_top);
  S.X = left + box.width;
  S.Y = top;
  return S.X;
}

float draw_boxed_text_on_line(State& S, const BoxStyle& box, float colour, const std::string& text) {
  const float left = S.X, line = S.Y;
  const float d = centring(S, box.width, text);
  draw_box(S, box, left, line - rt::floor((box.height - kLine) / 2));
  draw_line_of_text(S, colour, text, left + d, line);
  S.X = left + box.width;
  S.Y = line;
  return S.X;
}

float draw_boxed_two_lines(State& S, const BoxStyle& box, float colour, const std::string& upper,
                          const std::string& lower) {
  const float left = S.X, top = S.Y, brackets = S.KAKKO;
  const float d1 = centring(S, box.width, upper);
  draw_box(S, box, left, top);
  const float h = rt::floor((box.height / 2 - kLine) / 2);
  draw_line_of_text(S, colour, upper, left + d1, top + h);
  // The lower line is measured from the bracket style the upper one left, but drawn, like the
  // upper one, from the style the box began with.
  const float d2 = centring(S, box.width, lower);
  S.KAKKO = brackets;
  draw_line_of_text(S, colour, lower, left + d2, top + kLine + h);
  S.X = left + box.width;
  S.Y = top;
  return S.X;
}

}  // namespace typeset
