// The rows of a worked answer in a page's step table (shell/pages/page_steps.h), one vocabulary for
// the answer pages of every program.
//
// A column of answers has a label column (XI0), a line column (XI1) where the working lines
// start, and a top line (YI1); column() sets them. An answer is its label ("(1)") at the
// label column, its first line on the label's line at the line column, further working lines
// below it, and its result in colour 5:
//
//   column({.label_x = 400, .line_x = 481, .top = 30}),
//   label(50, "(1)"), first("x^2+5x+6=0"), work("(x+2)(x+3)=0"), result("x=-2,-3"),
//
// The two columns most answer pages share are named in shell/pages/answer_columns.h.
//
// `gap` is always the distance below the line drawn last; after() continues the line where the
// text before it ended (a method after its label, a reduced form after a root).
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "shell/pages/page_steps.h"

namespace shell::answers {

using steps::Step;

inline constexpr float kLabelColour = 3;
inline constexpr float kWorkColour = 0;
inline constexpr float kResultColour = 5;
inline constexpr float kWorkGap = 50;

struct AnswerColumn {
  float label_x = 0;  // XI0, where the labels stand
  float line_x = 0;   // XI1, where the working lines start
  float top = 0;      // YI1, the column's first line
};

// Sets the label column, the line column and the top line.
constexpr Step column(AnswerColumn c) { return steps::layout(c.label_x, c.line_x, c.top); }

// A page's heading at the line column, on the current line.
constexpr Step heading(std::string_view t, float colour = kLabelColour) {
  return steps::text_row(steps::xi1(), steps::line(), colour, t);
}

// An answer's label at the label column, `gap` below the line drawn last.
constexpr Step label(float gap, std::string_view t, float colour = kLabelColour) {
  return steps::text_row(steps::xi0(), steps::line(gap), colour, t);
}

// The first line of an answer, on its label's line at the line column.
constexpr Step first(std::string_view t, float colour = kWorkColour) {
  return steps::text_row(steps::xi1(), steps::line(), colour, t);
}

// Text on the same line, right where the text before it ended.
constexpr Step after(std::string_view t, float colour = kWorkColour) {
  return steps::text_row(steps::after_text(), steps::line(), colour, t);
}

// A working line at the line column, `gap` below the line before.
constexpr Step work(std::string_view t, float gap = kWorkGap, float colour = kWorkColour) {
  return steps::text_row(steps::xi1(), steps::line(gap), colour, t);
}

// The result: `indent` right of the line column, `gap` below the line before, in colour 5.
constexpr Step result(std::string_view t, float gap = kWorkGap, float indent = 0) {
  return steps::text_row(steps::xi1(indent), steps::line(gap), kResultColour, t);
}

// A whole answer: label("(n)") `gap` below the line drawn last, then its lines: the first
// on the label's line, every further one a working line `pitch` below the one before, the
// last one the result.
void add_answer(std::vector<Step>& rows, std::string_view number, float gap,
                std::initializer_list<std::string_view> lines, float pitch = kWorkGap);

}  // namespace shell::answers
