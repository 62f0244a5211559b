// The tulip field of unit 1: a plot of 16 m by 15 m drawn as 11 x 10 cells of 35 pixels,
// crossed by a path one cell wide each way, with dotted dimension arcs for two sides and
// double arrows across the paths. Two routines slide a path one cell and redraw the land.
//
// Points (X_a, Y_a; pixels, the frame's top-left at (800, 80)): 1 (800, 80) and
// 3 (1185, 430) the land's corners; 5 (800, 255), 7 (1185, 290) the horizontal path;
// 9 (1010, 80), 11 (1045, 430) the vertical path; 13 (1010, 255), 15 (1045, 290) their
// crossing; 17 (835, 255), 18 (835, 290) the arrow across the horizontal path; 19
// (1010, 115), 20 (1045, 115) the arrow across the vertical path.
#pragma once

#include "shell/lesson/lesson.h"

namespace dunsetra {

// Draws the grid (thin lines in colour 3), sets the points above (from the grid's frame) and
// pen width 5, which it leaves in force. Draws the land (fill 13), the arcs "15m" (left)
// and "16m" (below), the two paths (fill 11) and their crossing outlined in 11, so that
// they join into one open cross. With `stepping` it waits for a key after the land and
// after the arcs.
void draw_tulip_field(shell::Lesson& L, bool stepping);

// The two double arrows (colour 7, heads 8) across the paths at points 17-18 and 19-20,
// each labelled "xm" in colour 7, at the pen width in force.
void draw_path_width_arrows(shell::Lesson& L);

// The same arrows without their labels, before the width has a name.
void draw_unlabelled_width_arrows(shell::Lesson& L);

// Moves the vertical path, the crossing and the arrow across it one cell right, redraws the
// land, both paths and the crossing (a filled box with black edges) and the arrows.
void slide_vertical_path_right(shell::Lesson& L);

// Moves the horizontal path, the crossing and the arrow across it one cell down, and
// redraws as slide_vertical_path_right does.
void slide_horizontal_path_down(shell::Lesson& L);

}  // namespace dunsetra
