// What the figures of units 3, 4 and 6 share: a figure frame without grid lines, points
// given in its cells, polygons filled through points, and lettered outlines.
#pragma once

#include <initializer_list>
#include <span>

#include "shell/figures/grid_polygon.h"
#include "shell/lesson/lesson.h"

namespace dunsetra {

// The figure frame of `columns` x `rows` cells of `size` pixels with its top-left at (x, y),
// drawn without grid lines (draw_grid in the page colour): returns the frame.
shell::GridFrame frame_without_grid(shell::Lesson& L, float x, float y, float columns, float rows, float size);

// A point of a figure: its index in X(), Y() and its place in cells (y upwards).
struct CellPoint {
  int index;
  float x, y;
};

// Sets each point X(index), Y(index) to its place on the figure frame `f`, in pixels.
void points_from_cells(shell::Lesson& L, const shell::GridFrame& f, std::span<const CellPoint> points);

// Points X(i), Y(i), given in cells (y upwards), converted to pixels on the figure frame `f`:
// x = f.left + f.cell * x, y = f.bottom - f.cell * y.
void cells_to_pixels(shell::Lesson& L, const shell::GridFrame& f, std::initializer_list<int> points);

// A filled polygon through the points X(i), Y(i) in the order given, closed back to the
// first: outline colour 0 at the pen width in force, fill `fill`.
void fill_through(shell::Lesson& L, std::initializer_list<int> points, int fill);

// The polygon through the points X(i), Y(i) in the order given, outline 0 at pen 5, its
// corners lettered from `first` ("A": A, B, C, ...) in colour 0, 10 pixels out; the pen is
// left at the outline's width 5.
void lettered_outline(shell::Lesson& L, std::initializer_list<int> points, const char* first = "A");

}  // namespace dunsetra
