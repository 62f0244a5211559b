// The moving points of unit 4: rectangle ABCD (AB 10 cm, BC 20 cm, a cell of 30 pixels a
// centimetre), P running from A down AB at 1 cm a second and Q from B along BC at 2 cm a
// second, stepped one second per key.
//
// Points (X_a, Y_a, pixels): 1 A (600, 60), 2 B (600, 360), 3 C (1200, 360), 4 D (1200, 60),
// 5 P = (600, 60 + 30 s), 6 Q = (600 + 60 s, 360) at s seconds.
#pragma once

#include <span>

#include "dunsetra/figure_frame.h"
#include "shell/lesson/lesson.h"

namespace dunsetra {

// Sets the frame (600, 60)-(1200, 360) and the points, then from 0 seconds draws a picture
// per second: ABCD lettered, the dotted lines "20cm" on AD and "10cm" on CD, at pen 7 the
// triangle PBQ (fill 13), P and Q as discs with their letters, for 1 to 9 seconds the arcs
// of AP and BQ labelled with their lengths; then the banner "1で次へ。他のキーで動く". "1"
// ends with the picture left on screen; any other key wipes the figure box (550, 10),
// 1300 x 410 and steps one second, 10 being followed by 0. Leaves pen 7 and returns the
// second shown last (P and Q stay placed for it).
float animate_moving_points(shell::Lesson& L);

// The rectangle's frame: 20 x 10 cells of 30 pixels from (600, 60), to (1200, 360).
inline constexpr float kRectangleColumns = 20, kRectangleRows = 10, kRectangleCell = 30;
inline constexpr shell::GridFrame kRectangleFrame{.left = 600,
                                                  .top = 60,
                                                  .right = 600 + kRectangleColumns * kRectangleCell,
                                                  .bottom = 60 + kRectangleRows * kRectangleCell,
                                                  .cell = kRectangleCell};

// The figure's wipe box from the frame's top-left moved 50 up and left, its right + 100 wide
// and its bottom + 50 high: the frame's right and bottom edges, not its size, are added to the
// margins, so the box reaches (1850, 420), past the page's right edge, where the surface clips it.
void wipe_figure_box(shell::Lesson& L);

// Places P and Q for `second` (0 to 10): Y(5) = Y(1) + kRectangleCell * second,
// X(6) = X(2) + 2 * kRectangleCell * second.
void place_moving_points(shell::Lesson& L, float second);

// The triangle P, Q, B filled in 13 with its outline 0 at the pen width in force, and P and Q
// as discs of radius 6 with their letters, in colour 3.
void draw_moving_triangle(shell::Lesson& L);

// A figure of unit 4 in a frame without grid lines: top-left (x, y), `columns` x `rows`
// cells of `size` pixels; its corners, points 1, 2, ... given in cells from the
// bottom-left, in pixels in X_a, Y_a.
void set_figure_corners(shell::Lesson& L, float x, float y, float columns, float rows, float size,
                        std::span<const CellPoint> corners);

// ABCD lettered (outline pen 5) and the dotted lines "20cm" on AD and "10cm" on CD at the
// width the outline leaves (5).
void draw_rectangle_abcd(shell::Lesson& L);

}  // namespace dunsetra
