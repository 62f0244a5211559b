// The dotted dimension arc of the figures: dots along a half-ellipse over a chord, with a
// label just beyond its apex.
#pragma once

#include <string_view>

#include "platform/core/surface.h"
#include "shell/lesson/lesson.h"

namespace shell {

// The side of its chord a dotted arc bulges to, travelling from the chord's start to its end
// (y grows downwards, so the right-hand side is the chord's direction turned a quarter
// clockwise on the screen).
inline constexpr float kRightOfChord = 1;
inline constexpr float kLeftOfChord = -1;

// How a dotted dimension arc is drawn:
//   {.side = kRightOfChord, .bulge = 0, .step = 10, .dots = 0, .label_colour = 0}
struct ArcStyle {
  // kRightOfChord: the dots on the right-hand side; kLeftOfChord: the other side. The dots
  // take any value above 0 as the right and any other as the left; the label is set with its
  // rays exchanged, beyond a left arc's apex, only for kLeftOfChord itself.
  float side = kRightOfChord;
  float bulge = 0;         // the apex's distance from the chord, in pixels
  float step = 10;         // degrees between dots
  float dots = 0;          // the dots' colour
  float label_colour = 0;  // the label's colour
  float label_dx = 0;      // the label moved this many pixels right
};

// The arc over the chord from `start` to `end` in `style`, labelled `label` (may be empty):
// one disc of radius 0.5 per dot at the current pen width, then the label through
// draw_angle_label on the corner of the apex and the chord's two ends.
// Out: X, Y and CCC1 as the label leaves them; the pen width unchanged.
// A chord of length 0 draws nothing and changes no field; a step of 0 or less draws no dots.
void draw_dotted_arc(Lesson& L, platform::Point start, platform::Point end, const ArcStyle& style,
                     std::string_view label);

}  // namespace shell
