// The two columns of halvoric's worked answers, for the answer rows of shell/pages/answer_rows.h.
//
// Each column has a label column XI0 (40 on the left, 600 on the right) and a line column
// XI1 = XI0 + 81, the width the formula drawer gives a three-character label such as "(1)",
// so an item's first working line starts where its label ends. A column starts at YI1 = 30.
// Its results mostly stand 80 right of the line column: result(t, 50, 80).
//
//   left_column(),
//   heading("問2 解答"),
//   label(50, "(1)"), first("x^2+5x+6=0"), work("(x+2)(x+3)=0"), result("x=-2,-3", 50, 80),
//   key_wait(), wipe_left(1500), left_column(), label(60, "(5)"), ...
#pragma once

#include <string_view>

#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace volume2::answers {

using shell::steps::Step;

inline constexpr float kLeftColumn = 40;
inline constexpr float kRightColumn = 600;
inline constexpr float kLabelWidth = 81;
inline constexpr float kColumnTop = 30;
inline constexpr float kColumnWidth = 600;

constexpr Step left_column() {
  return shell::answers::column(
      {.label_x = kLeftColumn, .line_x = kLeftColumn + kLabelWidth, .top = kColumnTop});
}
constexpr Step right_column() {
  return shell::answers::column(
      {.label_x = kRightColumn, .line_x = kRightColumn + kLabelWidth, .top = kColumnTop});
}

// Column wipes between the screens of a page, reaching down `h` like the page's own wipe.
constexpr Step wipe_left(float h) { return shell::steps::wipe_page(kColumnWidth, h); }
constexpr Step wipe_right(float h) { return shell::steps::wipe(kRightColumn, 0, kColumnWidth, h); }

}  // namespace volume2::answers
