// Worked answers in two columns, as step rows (shell/page_steps.h).
//
// Each column has a label column XI0 (40 on the left, 600 on the right) and a line column
// XI1 = XI0 + 81, the width the formula drawer gives a three-character label such as "(1)",
// so an item's first working line starts where its label ends. A column starts at YI1 = 30.
// An item is its label in colour 3 on the line of its first working line, further working
// lines 50 apart in colour 0, then its solution in colour 5.
//
//   left_column(),
//   heading("問2 解答"),
//   label(50, "(1)"), first("x^2+5x+6=0"), work("(x+2)(x+3)=0"), solution(80, "x=-2,-3"),
//   key_wait(), wipe_left(1500), left_column(), label(60, "(5)"), ...
#pragma once

#include <string_view>

#include "shell/page_steps.h"

namespace volume2::answers {

using shell::steps::Step;

inline constexpr float kLeftColumn = 40;
inline constexpr float kRightColumn = 600;
inline constexpr float kLabelWidth = 81;
inline constexpr float kColumnTop = 30;
inline constexpr float kColumnWidth = 600;

constexpr Step left_column() {
  return shell::steps::layout(kLeftColumn, kLeftColumn + kLabelWidth, kColumnTop);
}
constexpr Step right_column() {
  return shell::steps::layout(kRightColumn, kRightColumn + kLabelWidth, kColumnTop);
}

// Column wipes between the screens of a page, reaching down `h` like the page's own wipe.
constexpr Step wipe_left(float h) { return shell::steps::wipe(0, 0, kColumnWidth, h); }
constexpr Step wipe_right(float h) { return shell::steps::wipe(kRightColumn, 0, kColumnWidth, h); }

// The page heading at the line column, on the column's top line.
constexpr Step heading(std::string_view t, float colour = 3) {
  using namespace shell::steps;
  return text_row(xi1(), line(), colour, t);
}

// An item's label at the label column, `gap` below the line drawn last.
constexpr Step label(float gap, std::string_view t) {
  using namespace shell::steps;
  return text_row(xi0(), line(gap), 3, t);
}

// The item's first working line, on its label's line at the line column.
constexpr Step first(std::string_view t) {
  using namespace shell::steps;
  return text_row(xi1(), line(), 0, t);
}

// The first working line right where a wider label ended.
constexpr Step first_after_label(std::string_view t) {
  using namespace shell::steps;
  return text_row(end(), line(), 0, t);
}

// A further working line, 50 below the one before.
constexpr Step work(std::string_view t) {
  using namespace shell::steps;
  return text_row(xi1(), line(50), 0, t);
}

// The solution: `indent` right of the line column, `gap` below the last working line.
constexpr Step solution(float indent, std::string_view t, float gap = 50) {
  using namespace shell::steps;
  return text_row(xi1(indent), line(gap), 5, t);
}

}  // namespace volume2::answers
