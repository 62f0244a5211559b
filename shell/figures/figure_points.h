// Figure marks with every input of the shell routine set: the dotted dimension arc over a
// chord, and the arc and the double arrow between two numbered points of a figure (X_a(i),
// Y_a(i), in pixels).
#pragma once

#include <string_view>

#include "shell/figures/dotted_arc.h"
#include "shell/lesson/lesson.h"

namespace shell {

// draw_dotted_arc (shell/figures/dotted_arc.h) over the chord from (x0, y0) to (x1, y1) in `style`,
// labelled `label`:
//   dotted_arc_between(L, 1, 4, {.side = kRightOfChord, .bulge = 0, .step = 10, .dots = 0}, "20cm");
void dotted_arc(Lesson& L, float x0, float y0, float x1, float y1, const ArcStyle& style,
                std::string_view label);

// The same arc over the chord from point `from` to point `to`.
void dotted_arc_between(Lesson& L, int from, int to, const ArcStyle& style, std::string_view label);

// A dotted arc between two numbered points as data, for a page's action step:
//   constexpr ArcMark kAp{.from = 1, .to = 5, .label = "tcm", .style = {...}};
//   action<dotted_arc_mark, &kAp>(),
struct ArcMark {
  int from = 0, to = 0;
  std::string_view label{};
  ArcStyle style{};
};

void dotted_arc_mark(Lesson& L, const ArcMark& m);

// draw_arrow with heads at both ends (ArrowHeads::kOnBoth) from point `from` to point `to` in
// `colour`, `head` its head size.
void double_arrow_between(Lesson& L, int from, int to, float colour, float head);

}  // namespace shell
