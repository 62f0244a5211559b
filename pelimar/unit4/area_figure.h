// The area figure of completing the square, drawn on the right of unit 4 page ①. The upper
// figure is x^2+2ax: the square x^2 (fill 11) and the rectangle 2ax (fill 13); the lower
// one the outline of (x+①)^2. Stepped by keys, the rectangle is halved, one half turned
// under the square and the corner ② (fill 7) filled in, so that the upper figure becomes
// (x+①)^2. x is always 120 pixels and ① 80; only the texts carry the problem's numbers.
//
// Grid, computed by draw_area_model from X(31) and read by the other routines (values for
// X(31) = 704): X(32) 824 the squares' right edge, X(33) 904 the rectangle's middle,
// X(34) 984 its right edge, X(35) 1044 the "=", X(36) 1071 the right-hand box, X(37) 1151
// the right "②" box; Y(31) 100 the top, Y(32) 220 the square's bottom, Y(33) 300 the moved
// half's bottom, Y(34) 340 the lower figure's top, Y(35) 460 its square's bottom.
//
// Borders and dots are drawn at the pen width in force.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace pelimar {

// Wipes x >= X(31) - 88 over the page's height, computes the grid and draws both figures
// with their dimension arcs; the rectangle reads `two_a` + "x" and its arc `two_a`. With
// `corner_box`, the "②" box right of the rectangle too.
void draw_area_model(shell::Lesson& L, const std::string& two_a, bool corner_box);

// Four key waits: the rectangle halved; the right half under the square; both halves
// marked "①"; (with `corner_box`, the "②" box draw_area_model drew is blanked); the corner
// filled with "②".
void move_half_rectangle(shell::Lesson& L, bool corner_box);

// Eight key waits: the same halves, then "②" marked in the corner, added on the left and
// on the right side, the left one blanked, the corner filled and the new right side
// `right_side` written under the right-hand boxes in colour 5.
void move_half_rectangle_both_sides(shell::Lesson& L, const std::string& right_side);

// "=" in colour 5 and the right-hand box holding `right_side`.
void draw_right_side_box(shell::Lesson& L, const std::string& right_side);

}  // namespace pelimar
