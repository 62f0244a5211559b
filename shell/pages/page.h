// The conventions every lesson page follows: text steps along the line cursor, wipes
// (shell/lesson/wipes.h),
// answer boxes, the drill loop, hidden text and textbook notes.
//
// Line cursor (fields of Lesson): XI0 the label column, XI1 where lines start, XI2 where the
// last text or box ended, YI1 the y of the current line. Only text steps and answer boxes
// move it; figures never do. A step table's saved places (shell/pages/page_steps.h) remember,
// within one run of the table, where a later row fills a box or continues a line. Every
// step also returns where its text or box ended, for a caller that keeps that place.
#pragma once

#include <string_view>
#include <type_traits>

#include "shell/lesson/lesson.h"
#include "shell/interaction/prompts.h"
#include "shell/lesson/wipes.h"

namespace shell {

// Draws `text` (formula markup) with its first cell's top-left at (x, y) in `colour`, then
// follows it with the line cursor: XI2 = the end of the text, YI1 = y. Returns the end.
float text_step(Lesson& L, float x, float y, float colour, std::string_view text);

// The same text drawn without moving the line cursor, so that a later text "at end"
// continues after the text before this one. Returns the text's end.
float text_step_cursor_kept(Lesson& L, float x, float y, float colour, std::string_view text);

// A box with its top-left at (x, y), w x h, border and fill colours as given, `text`
// (formula markup) in `text_colour`, placed from the box's top as draw_boxed_text places it:
// a heading box, a number box, or a sign in a box of the page colour. The line cursor
// follows it: XI2 = the box's right edge, YI1 = y. Each box step returns its right edge.
float boxed_text_step(Lesson& L, float x, float y, float w, float h, float border, float fill,
                      float text_colour, std::string_view text);

// The same box drawn without moving the line cursor: a box that belongs to a figure, such as
// a calendar's cells, its text read as the figure's (platform::Role::FigureLabel). X is left at the box's right edge, where a row's next box begins.
float boxed_text_cursor_kept(Lesson& L, float x, float y, float w, float h, float border, float fill,
                             float text_colour, std::string_view text);

// An exercise's number box: top-left at (x, y), 40 wide, h high, border 4, fill 3, `number`
// in colour 13, placed as boxed_text_step places it. XI2 = the box's right edge, YI1 = y.
float exercise_number_box(Lesson& L, float x, float y, float h, std::string_view number);

// An answer box: w x h, centred on the text line at (x, y), border 3, fill 13, the text
// (formula markup, may be empty) in colour 5. Drawn again at the same place it covers what
// the earlier box held. XI2 = the box's right edge, YI1 = y.
float answer_box(Lesson& L, float x, float y, float w, float h, std::string_view text);

// The size of the blank a drill's problem line leaves for one short value (a root, a
// coefficient), empty or holding its label until a key fills it; other boxes have their own.
inline constexpr float kBlankWidth = 88, kBlankHeight = 60;

// The same box with its top-left at (x, y), the text placed from the box's top as
// draw_boxed_text places it. XI2 = the box's right edge, YI1 = y.
float answer_box_from_top(Lesson& L, float x, float y, float w, float h, std::string_view text);

// A text drawn in the page colour: it takes its place and width unseen, until a later step
// draws it again in a visible colour. Moves the line cursor like any text step.
float hidden_text(Lesson& L, float x, float y, std::string_view text);

// The note that sets an exercise of the textbook: `text` at (x, y) in `colour` and, when
// given, its continuation 50 pixels lower at the same x. The caller waits for a key first
// where the page has one.
void textbook_note(Lesson& L, float x, float y, float colour, std::string_view text,
                   std::string_view continuation = {});

// A drill page's opening: the window wiped, lines starting at XI1 = 44 and `heading` drawn
// in `colour` at (44, 30), the line cursor following it (YI1 = 30, XI2 the heading's end).
void open_drill_page(Lesson& L, float colour, std::string_view heading);

// A drill: random problems in one place until the student types 1 at the next-step
// prompt. The first pass counts as typed `start` (not 1), so at least one problem is shown;
// each pass runs `problem` and then asks for the next step. Any value but 1 (0 for an empty
// entry) draws another problem. A `problem` that takes a float is given the value typed
// after the pass before (`start` in the first).
template <class Problem>
void drill_loop(Lesson& L, Problem&& problem, float start = 3) {
  for (float typed = start; typed != 1; typed = ask_next_step(L)) {
    if constexpr (std::is_invocable_v<Problem&, float>) {
      problem(typed);
    } else {
      problem();
    }
  }
}

}  // namespace shell
