// The two answer columns most worked answers of every program stand in, for the answer rows of
// shell/pages/answer_rows.h.
//
// Each column has a label column (40 on the left, 600 on the right) and a line column
// kLabelWidth = 81 right of it, the width the formula drawer gives a three-character label such
// as "(1)", so an item's first working line starts where its label ends. A column starts at
// kColumnTop = 30 unless its page says otherwise.
//
//   left_column(),
//   heading("問2 解答"),
//   label(50, "(1)"), first("x^2+5x+6=0"), work("(x+2)(x+3)=0"), result("x=-2,-3", 50, 80),
//   key_wait(), wipe_left(1500), left_column(), label(60, "(5)"), ...
#pragma once

#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"

namespace shell::answers {

inline constexpr float kLabelWidth = 81;
inline constexpr float kLeftLabelX = 40;
inline constexpr float kRightLabelX = 600;
inline constexpr float kLeftLineX = kLeftLabelX + kLabelWidth;
inline constexpr float kRightLineX = kRightLabelX + kLabelWidth;
inline constexpr float kColumnTop = 30;
// The left column's line column on the pages whose working lines stand under their labels
// rather than past them: 54 right of the label column (kLeftLineX is kLabelWidth right).
inline constexpr float kLeftNearLineX = kLeftLabelX + 54;
inline constexpr float kColumnWidth = 600;

constexpr Step left_column(float top = kColumnTop) {
  return column({.label_x = kLeftLabelX, .line_x = kLeftLineX, .top = top});
}
constexpr Step left_near_column(float top = kColumnTop) {
  return column({.label_x = kLeftLabelX, .line_x = kLeftNearLineX, .top = top});
}
constexpr Step right_column(float top = kColumnTop) {
  return column({.label_x = kRightLabelX, .line_x = kRightLineX, .top = top});
}

// Column wipes between the screens of a page, reaching down `h` like the page's own wipe.
constexpr Step wipe_left(float h) { return steps::wipe_page(kColumnWidth, h); }
constexpr Step wipe_right(float h) { return steps::wipe(kRightLabelX, 0, kColumnWidth, h); }

}  // namespace shell::answers
