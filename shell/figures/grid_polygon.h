// The grid frame of a figure page and the closed polygon with lettered vertices.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// A grid's frame in pixels: its top-left (left, top) and bottom-right (right, bottom). The
// origin of its cells is the bottom-left corner: a cell point (x, y), y upwards, lies at
// (left + SIZE*x, bottom - SIZE*y).
struct GridFrame {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// In: GGX, GGY (top-left), SIZE (cell side), `columns`, `rows`, CCC2 (thin-line colour; the
// page colour, platform::kPageColour, asks for the frame alone). Returns the frame.
// Unless CCC2 is the page colour it draws the grid: vertical lines left to right, then
// horizontal ones bottom to top; every fifth line from the left and bottom edges heavy (pen 3,
// colour 14), the others thin (pen 1, CCC2). The pen width comes back as it was.
GridFrame draw_grid(Lesson& L, float columns, float rows);

// A lettered polygon's settings.
struct PolygonStyle {
  float corners = 0;             // the vertex count: rows 1 .. corners of G
  float outline_pen = 1;         // the outline's pen width
  std::string_view letter = "";  // the first vertex's letter; "" for none
  float letter_distance = 0;     // each letter's distance from its vertex
};

// In: G(i, 1), G(i, 2) = vertex i (1 <= i <= style.corners, pixels), CCC2 (outline colour),
// CCC1 (letter colour), `style`.
// Draws the closed outline at pen style.outline_pen, then, with a first letter, letters the
// vertices. The pen width is the entry width without letters; with letters it stays at the
// outline's, and X, Y are what the last angle label leaves. A count beyond G's rows is
// error 9.
void draw_labelled_polygon(Lesson& L, const PolygonStyle& style);

// Letters vertex i (1 <= i <= corners) with the character whose code is that of `first`'s
// first character + i - 1, through draw_angle_label on the corner (vertex i, vertex i+1,
// vertex i+2, cyclic) with its rays exchanged, `distance` from the vertex, which puts the
// letters outside a polygon listed counter-clockwise on the screen.
void label_vertices_with_letters(Lesson& L, float corners, std::string_view first, float distance);

}  // namespace shell
