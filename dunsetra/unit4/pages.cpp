// Unit 4: points moving along the sides of a figure. Page ① steps P and Q around rectangle
// ABCD and works the area of triangle PBQ on the figure where the student stopped them,
// then the second at which it is 24 cm^2. Page ② works the same for a right-angled
// isosceles triangle with P and Q at their places after 6 seconds.
#include "dunsetra/unit4/pages.h"

#include <string_view>

#include "dunsetra/unit4/moving_points.h"
#include "shell/pages/answer_columns.h"
#include "shell/pages/answer_rows.h"
#include "shell/figures/figure_points.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// The dimension arcs of the moving points: 20 pixels' bulge over the chord between two
// points of the figure.

// --- page ①, the rectangle ---------------------------------------------------------------

// PB, from P where the animation stopped. Stopped at 10 seconds P lies on B and PB has no
// length: there is no arc to draw.
void arc_pb_stopped(shell::Lesson& L) {
  if (L.Y_a(5) == L.Y_a(2) && L.X_a(5) == L.X_a(2)) return;
  shell::dotted_arc_between(L, 5, 2,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5},
                            "7cm");
}

void picture_at_six_seconds(shell::Lesson& L) {
  place_moving_points(L, 6);
  draw_rectangle_abcd(L);
  L.P.set_pen_width(7);
  draw_moving_triangle(L);
  shell::text_step_cursor_kept(L, L.X_a(1) + 120, L.Y_a(5) - 50, 7, "△PBQ=24cm^2");
}

constexpr shell::ArcMark kArcAp{
    .from = 1, .to = 5, .label = "",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 7, .label_colour = 0}};
constexpr shell::ArcMark kArcApLabelled{
    .from = 1, .to = 5, .label = "tcm",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 7, .label_colour = 3}};
constexpr shell::ArcMark kArcPb{
    .from = 5, .to = 2, .label = "",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 0}};
constexpr shell::ArcMark kArcPbLabelled{
    .from = 5, .to = 2, .label = "10-t(cm)",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5}};
constexpr shell::ArcMark kArcBq{
    .from = 2, .to = 6, .label = "",
    .style = {.side = shell::kRightOfChord, .bulge = 20, .step = 5, .dots = 5, .label_colour = 0}};
constexpr shell::ArcMark kArcBqLabelled{
    .from = 2, .to = 6, .label = "2tcm",
    .style = {.side = shell::kRightOfChord, .bulge = 20, .step = 5, .dots = 5, .label_colour = 5}};

// The line cursor moves under the rectangle's frame: XI0 = its left - 120, XI1 = XI0 + 54,
// YI1 = its bottom + 30.
void cursor_under_figure(shell::Lesson& L) {
  L.XI0 = kRectangleFrame.left - 120;
  L.XI1 = L.XI0 + 54;
  L.YI1 = kRectangleFrame.bottom + 30;
}

// The page runs in three stretches around its two runs of the animation.
constexpr Step kRectangleHeading[] = {
    wipe_page(shell::kWritingArea),
    layout(40, 40, 30),
    text_row(xi0(), at(30), 3, "例題3(1)"),
    label(50, "3秒後の△PBQの面積は？", 0),
};

constexpr Step kRectangleWorking[] = {
    key_wait(),
    label(50, "PB=10-3", 0),
    key_wait(),
    after("=7(cm)", 3),
    action(arc_pb_stopped),
    key_wait(),
    label(50, "BQ=2*3", 0),
    after("=6(cm)", 3),
    key_wait(),
    label(50, "だから、", 0),
    label(70, "△PBQ="),
    key_wait(),
    after("ﾀ1/2ﾀ*6*7="),
    after("21(cm^2)", 5),
    key_wait(),
    key_wait(),
    // Up to x 1200 only: the strip right of it keeps what (1) drew there.
    wipe_page(1200, shell::kWritingArea.h),
    left_near_column(),
    text_row(xi0(), at(30), 3, "例題3(2)"),
    after("△PBQ=24cm^2"),
    label(50, "となるのは何秒後？", 0),
    action(picture_at_six_seconds),
    key_wait(),
    label(50, "t秒後とすると"),
    action<shell::dotted_arc_mark, &kArcAp>(),
    key_wait(),
    action<shell::dotted_arc_mark, &kArcApLabelled>(),
    key_wait(),
    label(50, "PB=", 0),
    action<shell::dotted_arc_mark, &kArcPb>(),
    key_wait(),
    after("10-t(cm)", 3),
    action<shell::dotted_arc_mark, &kArcPbLabelled>(),
    key_wait(),
    label(50, "BQ=", 0),
    action<shell::dotted_arc_mark, &kArcBq>(),
    key_wait(),
    after("2t(cm)", 3),
    action<shell::dotted_arc_mark, &kArcBqLabelled>(),
    label(50, "だから、△PBQの面積は、", 0),
    key_wait(),
    label(70, "ﾀ1/2ﾀ*2t*(10-t)="),
    key_wait(),
    after("24", 3),
    key_wait(),
    label(60, "10t-t^2=24", 0),
    key_wait(),
    label(50, "t^2-10t=-24", 0),
    key_wait(),
    label(50, "t^2-10t+24=0", 0),
    key_wait(),
    label(50, "(t-4)(t-6)=0", 0),
    key_wait(),
    work("t=4,6", 50, 3),
    key_wait(),
    action(cursor_under_figure),
    label(50, "0≦t≦10だから、これらは問題にあっている。", 0),
    action(wipe_figure_box),  // the animation's own wipe box, before it runs again
};

constexpr Step kRectangleAnswer[] = {
    key_wait(),
    result("答 4秒後と6秒後", 60),
    key_wait(),
    work("教科書P85 問6　をしなさい。", 60, 3),
};

// --- page ②, the right triangle ----------------------------------------------------------

// A (880, 50), B (880, 350), C (1180, 350), 15 pixels a centimetre; P and Q after 6
// seconds at 1 cm a second, (880, 140) and (970, 350). Leaves pen 7.
void draw_right_triangle_figure(shell::Lesson& L) {
  constexpr float kCell = 15;
  constexpr CellPoint kABC[] = {{1, 0, 20}, {2, 0, 0}, {3, 20, 0}};
  set_figure_corners(L, 880, 50, 20, 20, kCell, kABC);
  L.X_a(5) = L.X_a(1);
  L.Y_a(5) = L.Y_a(1) + 6 * kCell;
  L.X_a(6) = L.X_a(2) + 6 * kCell;
  L.Y_a(6) = L.Y_a(2);

  lettered_outline(L, {1, 2, 3});
  shell::dotted_arc_between(L, 2, 3,  // under BC
                            {.side = shell::kRightOfChord, .bulge = 60, .step = 10, .dots = 7, .label_colour = 7},
                            "20cm");
  shell::dotted_arc_between(
      L, 1, 2,  // left of AB, label moved right
      {.side = shell::kRightOfChord, .bulge = 40, .step = 10, .dots = 7, .label_colour = 7, .label_dx = 40}, "20cm");
  L.P.set_pen_width(7);
  draw_moving_triangle(L);
}

void six_second_arcs(shell::Lesson& L) {
  shell::dotted_arc_between(L, 1, 5,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 15, .dots = 7, .label_colour = 3},
                            "6cm");
  shell::dotted_arc_between(L, 5, 2,
                            {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5},
                            "14cm");
  shell::dotted_arc_between(L, 2, 6,
                            {.side = shell::kRightOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5},
                            "6cm");
}

constexpr shell::ArcMark kApArcT{
    .from = 1, .to = 5, .label = "tcm",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 15, .dots = 7, .label_colour = 5}};
constexpr shell::ArcMark kPbArcT{
    .from = 5, .to = 2, .label = "20-t(cm)",
    .style = {.side = shell::kLeftOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5}};
constexpr shell::ArcMark kBqArcT{
    .from = 2, .to = 6, .label = "tcm",
    .style = {.side = shell::kRightOfChord, .bulge = 20, .step = 10, .dots = 5, .label_colour = 5}};

// The second column starts at the saved place 1: 40 pixels after "-20t+t^2=-100", level
// with it.
void go_to_second_column(shell::Lesson& L, const SavedPlaces& saved) {
  L.XI1 = saved[1].x;
  L.YI1 = saved[1].y;
}

constexpr Step kTrianglePage[] = {
    wipe_page(shell::kWritingArea),
    action(draw_right_triangle_figure),
    layout(40, 40, 30),
    text_row(xi0(), at(30), 3, "問6(1) 解答"),
    work("6秒後のPB、BQの長さは、", 50),
    key_wait(),
    work("PB=20-6=14(cm)", 50),
    work("BQ=6(cm)", 50),
    action(six_second_arcs),
    key_wait(),
    work("△PBQの面積は、", 50),
    key_wait(),
    work("ﾀ1/2ﾀ*6*14=", 70),
    after("42(cm^2)", 5),
    key_wait(),
    // Twice the first screen's width, past the page's right edge: clipped by the surface.
    wipe_page(2640, shell::kWritingArea.h),
    action(draw_right_triangle_figure),
    layout(40, 40, 30),
    text_row(xi0(), at(30), 3, "問6(2) 解答"),
    work("t秒後", 50, 3),
    after("に△PBQの面積が、△ABCの"),
    work("面積のﾀ1/4ﾀになるとする。", 60),
    action<shell::dotted_arc_mark, &kApArcT>(),
    text_row(at(1000), at(90), 3, "△PBQ=").kept(),
    text_row(at(1060), at(150), 3, "ﾀ1/4ﾀ△ABC").kept(),
    key_wait(),
    work("△ABCの面積は、", 60, 3),
    key_wait(),
    after("ﾀ1/2ﾀ*20*20="),
    after("200(cm^2)", 3),
    key_wait(),
    work("PB=", 60),
    key_wait(),
    after("20-t(cm)", 3),
    after(" ,BQ="),
    action<shell::dotted_arc_mark, &kPbArcT>(),
    key_wait(),
    after("tcm", 3),
    after(" だから"),
    action<shell::dotted_arc_mark, &kBqArcT>(),
    key_wait(),
    work("ﾀ1/2ﾀ*t*(20-t)=ﾀ1/4ﾀ*200", 60),
    key_wait(),
    work("10t-ﾀ1/2ﾀt^2=50", 60),
    key_wait(),
    work("-20t+t^2=-100", 60).saving(1, 40),
    key_wait(),
    work("t^2-20t+100=0", 50),
    key_wait(),
    work("(t-10)^2=0", 50),
    key_wait(),
    work("t-10=0", 50),
    action(go_to_second_column),
    first("t=10", 3),
    key_wait(),
    work("点PはAからBまで、点QはBからCまで動くので", 50),
    key_wait(),
    work("0≦t≦20 だから、問題にあっている。", 50),
    result("答　10秒後", 60),
};

}  // namespace

void show_rectangle_points_page(shell::Lesson& L) {
  run_steps(L, kRectangleHeading);
  animate_moving_points(L);
  run_steps(L, kRectangleWorking);
  animate_moving_points(L);  // again from 0 seconds
  run_steps(L, kRectangleAnswer);
}

void show_triangle_points_page(shell::Lesson& L) { run_steps(L, kTrianglePage); }

}  // namespace dunsetra
