/*
 * Draws a page's texts and boxes at given places. Each drawer puts the place into X and Y, calls a
 * typeset drawer and returns the x it gives back. The ordinary steps then store that x in XI2 and
 * the resulting Y in YI1, so that later text can follow on; the cursor_kept variants leave XI2 and
 * YI1 as they were.
 */
#include "shell/pages/page.h"

#include <string>

#include "typeset/boxed_text.h"
#include "typeset/markup.h"

namespace shell {

// X and Y are still overwritten here; only XI2 and YI1 are kept.
float text_step_cursor_kept(Lesson& L, float x, float y, float colour, std::string_view text) {
  L.X = x;
  L.Y = y;
  return typeset::draw_markup_text(L, colour, text);
}

float text_step(Lesson& L, float x, float y, float colour, std::string_view text) {
  L.XI2 = text_step_cursor_kept(L, x, y, colour, text);
  // Y is read back after the drawing instead of using the argument y, so YI1 follows the line the
  // drawer ended on.
  L.YI1 = L.Y;
  return L.XI2;
}

namespace {

// The box drawers of typeset/boxed_text.h.
using BoxDrawer = float (*)(typeset::State&, const typeset::BoxStyle&, float, const std::string&);

// A box drawn by `draw` at (x, y); returns its right edge.
float boxed_by(Lesson& L, BoxDrawer draw, float x, float y, float w, float h, float border, float fill,
               float text_colour, std::string_view text) {
  L.X = x;
  L.Y = y;
  // The drawers take a const std::string&, and a string_view does not convert to one by itself,
  // hence the explicit copy.
  return draw(L, {.width = w, .height = h, .border = border, .fill = fill}, text_colour, std::string(text));
}

// The same, the line cursor following it.
float boxed_step_by(Lesson& L, BoxDrawer draw, float x, float y, float w, float h, float border, float fill,
                    float text_colour, std::string_view text) {
  L.XI2 = boxed_by(L, draw, x, y, w, h, border, fill, text_colour, text);
  L.YI1 = L.Y;
  return L.XI2;
}

}  // namespace

float boxed_text_step(Lesson& L, float x, float y, float w, float h, float border, float fill,
                      float text_colour, std::string_view text) {
  return boxed_step_by(L, typeset::draw_boxed_text, x, y, w, h, border, fill, text_colour, text);
}

float boxed_text_cursor_kept(Lesson& L, float x, float y, float w, float h, float border, float fill,
                             float text_colour, std::string_view text) {
  // The role needs a named object: it lives until the box is drawn, where an unnamed temporary
  // would end at its own semicolon.
  const platform::RunRole figure(L.P, platform::Role::FigureLabel);
  return boxed_by(L, typeset::draw_boxed_text, x, y, w, h, border, fill, text_colour, text);
}

float exercise_number_box(Lesson& L, float x, float y, float h, std::string_view number) {
  return boxed_text_step(L, x, y, 40, h, 4, 3, 13, number);
}

// Answer boxes: border 3, fill 13, text colour 5.
float answer_box(Lesson& L, float x, float y, float w, float h, std::string_view text) {
  // Unlike answer_box_from_top, this uses the on-line drawer; the colours and the cursor update
  // are the same.
  return boxed_step_by(L, typeset::draw_boxed_text_on_line, x, y, w, h, 3, 13, 5, text);
}

float answer_box_from_top(Lesson& L, float x, float y, float w, float h, std::string_view text) {
  return boxed_text_step(L, x, y, w, h, 3, 13, 5, text);
}

float hidden_text(Lesson& L, float x, float y, std::string_view text) {
  // Text in the page colour does not show on a wiped page, yet it moves XI2 and YI1 as visible
  // text would, so what follows keeps its place.
  return text_step(L, x, y, platform::kPageColour, text);
}

void open_drill_page(Lesson& L, float colour, std::string_view heading) {
  wipe_window(L);
  L.XI1 = 44;
  // The heading starts at (44, 30). XI1 stays 44 for the lines after it, while text_step sets YI1
  // again from the Y left by the drawing.
  L.YI1 = 30;
  const platform::RunRole title(L.P, platform::Role::Heading);
  text_step(L, L.XI1, L.YI1, colour, heading);
}

void textbook_note(Lesson& L, float x, float y, float colour, std::string_view text,
                   std::string_view continuation) {
  text_step(L, x, y, colour, text);
  // The second line is measured from the argument y, not from YI1: y = 100 puts it at 150. Without
  // a continuation the cursor stays at the end of the first text.
  if (!continuation.empty()) text_step(L, x, y + 50, colour, continuation);
}

}  // namespace shell
