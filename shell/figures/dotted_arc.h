// The dotted dimension arc of the figures: dots along a half-ellipse over a chord, with a
// label just beyond its apex.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// The side of its chord a dotted arc bulges to, travelling from the chord's start to its end
// (y grows downwards, so the right-hand side is the chord's direction turned a quarter
// clockwise on the screen).
inline constexpr float kRightOfChord = 1;
inline constexpr float kLeftOfChord = -1;

// In: chord ZX0, ZY0 -> ZX1, ZY1; `side` (kRightOfChord: the dots on the right-hand side;
// kLeftOfChord: the other side. The dots take any value above 0 as the right and any other
// as the left; the label is set with its rays exchanged, beyond a left arc's apex, only for
// kLeftOfChord itself); `bulge` (the apex's distance from the chord, in pixels); `step`
// (degrees between dots); CCC2 (dot colour); AAA_s (label, may be empty), CCC1 (label
// colour), AAAX, AAAY (one-shot label offsets).
// Draws one disc of radius 0.5 per dot at the current pen width, then the label through
// draw_angle_label.
// Out: the label's corner: ZX0, ZY0 = the apex; ZX1, ZY1 = chord start; ZX2, ZY2 = chord end;
// AAA_s = "", AAAX = AAAY = NAGASA = ITI = 0; X, Y as the label leaves them. CCC1, CCC2 and
// the pen width unchanged.
// A chord of length 0 draws nothing (the one-shot inputs are still reset); a step of 0 or
// less draws no dots.
void draw_dotted_arc(Lesson& L, float side, float bulge, float step);

}  // namespace shell
