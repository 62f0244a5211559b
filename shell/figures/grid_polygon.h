// The grid frame of a figure page and the closed polygon with lettered vertices.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/surface.h"
#include "shell/lesson/lesson.h"

namespace shell {

// A grid's frame in pixels: its top-left (left, top), bottom-right (right, bottom) and the
// side of its cells. The origin of its cells is the bottom-left corner: a cell point (x, y),
// y upwards, lies at (left + cell*x, bottom - cell*y).
struct GridFrame {
  float left = 0, top = 0, right = 0, bottom = 0, cell = 0;
};

// The grid of `columns` x `rows` cells of side `cell` pixels with its top-left at `origin`;
// returns its frame. `colour` is the thin lines' colour; the page colour,
// platform::kPageColour, asks for the frame alone, and then nothing is drawn. Otherwise it
// draws vertical lines left to right, then horizontal ones bottom to top; every fifth line from
// the left and bottom edges heavy (pen 3, colour 14), the others thin (pen 1, `colour`). The pen
// width comes back as it was.
GridFrame draw_grid(Lesson& L, platform::Point origin, float cell, float columns, float rows, float colour);

// How a lettered polygon is drawn.
struct PolygonStyle {
  float outline_pen = 1;         // the outline's pen width
  float outline_colour = 0;
  std::string_view letter = "";  // the first vertex's letter; "" for none
  float letter_distance = 0;     // each letter's distance from its vertex
  float letter_colour = 0;
};

// The closed outline through `vertices` (pixels) at pen style.outline_pen, then, with a first
// letter, the vertices lettered. The pen width is the entry width without letters; with letters
// it stays at the outline's, and X, Y, CCC1 are what the last angle label leaves. No vertices
// draw nothing.
void draw_labelled_polygon(Lesson& L, std::span<const platform::Point> vertices, const PolygonStyle& style);

// Letters vertex i (from 1) with the character whose code is that of `first`'s first character
// + i - 1, in `colour`, through draw_angle_label on the corner (vertex i, vertex i+1, vertex
// i+2, cyclic) with its rays exchanged, `distance` from the vertex, which puts the letters
// outside a polygon listed counter-clockwise on the screen.
void label_vertices_with_letters(Lesson& L, std::span<const platform::Point> vertices, std::string_view first,
                                 float distance, float colour);

}  // namespace shell
