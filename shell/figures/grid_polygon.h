// The grid frame of a figure page and the closed polygon with lettered vertices.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// In: GGX, GGY (top-left), SIZE (cell side), `columns`, `rows`, CCC2 (thin-line colour; the
// page colour, platform::kPageColour, asks for the frame alone).
// Out: GX1, GY1 = top-left; GX2, GY2 = bottom-right; GX0, GY0 = the origin, the bottom-left
// corner. A cell point (x, y), y upwards, lies at (GX0 + SIZE*x, GY0 - SIZE*y).
// Unless CCC2 is the page colour it draws the grid: vertical lines left to right, then
// horizontal ones bottom to top; every fifth line from the left and bottom edges heavy (pen 3,
// colour 14), the others thin (pen 1, CCC2). The pen width comes back as it was.
// Overwrites: DR.
void draw_grid(Lesson& L, float columns, float rows);

// In: G(i, 1), G(i, 2) = vertex i (1 <= i <= KAKU, pixels), KAKU, SIZE1 (outline pen
// width), CCC2 (outline colour), AAA_s (first letter; "" for none), NAGASA (letter
// distance), CCC1 (letter colour).
// Draws the closed outline at pen SIZE1, then, with a first letter, letters the vertices.
// Out: AAA_s = ""; the pen width is the entry width without letters and SIZE1 after
// lettering (the text drawer leaves its width in the save DR); after lettering, what the
// last angle label leaves. A KAKU beyond G's rows is error 9.
// Overwrites: DR.
void draw_labelled_polygon(Lesson& L);

// In: G, KAKU, AAA_s (not ""), CCC1; `distance`, each letter's NAGASA. Letters vertex i
// with the character whose code is that of AAA_s's first character + i - 1, through
// draw_angle_label on the corner (vertex i, vertex i+1, vertex i+2, cyclic) with
// ITI = kSwapRays and NAGASA = distance, which puts the letters outside a polygon listed
// counter-clockwise on the screen.
// Overwrites what draw_angle_label changes.
void label_vertices_with_letters(Lesson& L, float distance);

}  // namespace shell
