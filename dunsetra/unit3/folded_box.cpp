// Unit 3 page ①: a sheet 2 cm longer than it is high loses a 3 cm square at each corner and
// is folded into an open box of 51 cm^3; its sides are found. The page draws the sheet and
// the box key by key, names their lengths with dimension arcs as the solution goes, and
// collapses three stretches of working into the one line that holds their result.
//
// Sheet levels (X_a, Y_a 11..14, pixels): x 792, 882, 1092, 1182; y 20, 110, 230, 320.
// Box points 1..7 and 9: (748, 450), (748, 570), (1048, 450), (1048, 570), (1198, 390),
// (1198, 510), (898, 390), (898, 450).
#include <array>
#include <string_view>

#include "dunsetra/figure_frame.h"
#include "dunsetra/unit3/pages.h"
#include "shell/pages/answer_rows.h"
#include "shell/figures/figure_points.h"
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"

namespace dunsetra {

namespace {

using namespace shell::steps;
using namespace shell::answers;

// The sheet's levels: x levels in X(11..14), y levels in Y(11..14), each pair given as one
// point; a corner square of 3 x 3 cells around a base of 7 x 4.
constexpr CellPoint kSheetLevels[] = {{11, 0, 10}, {12, 3, 7}, {13, 10, 3}, {14, 13, 0}};

// The box in an oblique view: the front face 10 x 4 cells, the depth 5 right and 2 up.
constexpr CellPoint kBoxPoints[] = {{1, 0, 4},  {2, 0, 0},  {3, 10, 4}, {4, 10, 0},
                                    {5, 15, 6}, {6, 15, 2}, {7, 5, 6},  {9, 5, 4}};

void corner_square(shell::Lesson& L, int xa, int ya, int xb, int yb) {
  L.P.fill(L.X_a(xa), L.Y_a(ya), L.X_a(xb), L.Y_a(yb), 0, 14);
}

// The colour of the dashed fold lines.
constexpr int kFoldLineColour = 3;

void draw_sheet_figure(shell::Lesson& L) {
  const platform::RunRole labels(L.P, platform::Role::FigureLabel);
  const shell::GridFrame frame = frame_without_grid(L, 792, 20, 13, 10, 30);
  L.P.set_pen_width(4);
  points_from_cells(L, frame, kSheetLevels);

  const std::array<platform::Point, 5> sheet{{{L.X_a(11), L.Y_a(11)},
                                              {L.X_a(14), L.Y_a(11)},
                                              {L.X_a(14), L.Y_a(14)},
                                              {L.X_a(11), L.Y_a(14)},
                                              {L.X_a(11), L.Y_a(11)}}};
  L.P.polygon(sheet, 0, 13);
  shell::wait_for_key(L);
  shell::text_step_cursor_kept(L, L.X_a(12) + 30, L.Y_a(13) + 20, 0, "2㎝長い");
  shell::wait_for_key(L);
  corner_square(L, 11, 11, 12, 12);
  corner_square(L, 11, 13, 12, 14);
  corner_square(L, 13, 11, 14, 12);
  corner_square(L, 13, 13, 14, 14);
  shell::text_step_cursor_kept(L, L.X_a(12), L.Y_a(11) + 20, 0, "3㎝");
  shell::wait_for_key(L);
  // The base of the box, where the sides fold up: the one dashed outline of the lessons.
  L.P.box(L.X_a(12), L.Y_a(12), L.X_a(13), L.Y_a(13), kFoldLineColour, platform::LineStyle::Dash);
}

void draw_box_figure(shell::Lesson& L) {
  const platform::RunRole labels(L.P, platform::Role::FigureLabel);
  points_from_cells(L, frame_without_grid(L, 748, 390, 15, 6, 30), kBoxPoints);
  fill_through(L, {3, 5, 6, 4}, 12);  // right face
  fill_through(L, {1, 3, 4, 2}, 12);  // front face
  fill_through(L, {1, 7, 9}, 13);     // inside of the left wall
  fill_through(L, {3, 9, 7, 5}, 13);  // inside of the back wall
  shell::wait_for_key(L);
  shell::text_step_cursor_kept(L, L.X_a(3), L.Y_a(2), 3, "51㎝^3");
  shell::wait_for_key(L);
  shell::text_step_cursor_kept(L, L.X_a(11), L.Y_a(12) + 50, 5, "縦の長さは？");
}

// The five dimension arcs: 16 pixels of bulge, dots in colour 5. A chord end is given as
// the rows of its x and of its y: the sheet's ends join two of its levels, the box's ends
// are points.
struct Arc {
  int from_x, from_y, to_x, to_y;
  shell::ArcStyle style;
  std::string_view label;
};

// Each arc a constant of its own: a step takes its address as a template argument, which
// an array element cannot be for every compiler.
// the sheet's left edge, downwards
constexpr Arc kSheetLeft{
    .from_x = 11, .from_y = 11, .to_x = 11, .to_y = 14,
    .style = {.side = shell::kRightOfChord, .bulge = 16, .step = 5, .dots = 5, .label_colour = 0},
    .label = "x"};
// the sheet's bottom edge, rightwards
constexpr Arc kSheetBottom{
    .from_x = 11, .from_y = 14, .to_x = 14, .to_y = 14,
    .style = {.side = shell::kRightOfChord, .bulge = 16, .step = 3, .dots = 5, .label_colour = 0},
    .label = "x+2"};
// the front's left edge
constexpr Arc kFrontLeft{
    .from_x = 1, .from_y = 1, .to_x = 2, .to_y = 2,
    .style = {.side = shell::kRightOfChord, .bulge = 16, .step = 7, .dots = 5, .label_colour = 3},
    .label = "3"};
// the receding top left edge, above it
constexpr Arc kTopLeft{
    .from_x = 1, .from_y = 1, .to_x = 7, .to_y = 7,
    .style = {.side = shell::kLeftOfChord, .bulge = 16, .step = 5, .dots = 5, .label_colour = 3},
    .label = "x-6"};
// the front's bottom edge
constexpr Arc kFrontBottom{
    .from_x = 2, .from_y = 2, .to_x = 4, .to_y = 4,
    .style = {.side = shell::kRightOfChord, .bulge = 16, .step = 3, .dots = 5, .label_colour = 3},
    .label = "x-4"};

void dimension_arc(shell::Lesson& L, const Arc& a) {
  shell::dotted_arc(L, L.X_a(a.from_x), L.Y_a(a.from_y), L.X_a(a.to_x), L.Y_a(a.to_y),
                    a.style, a.label);
}

// The end of a stretch: the working under the saved line (saved place 1), left of x 704, is
// wiped and the line cursor goes back to that line.
void collapse_working(shell::Lesson& L, const SavedPlaces& saved) {
  shell::wipe_area(L, 0, saved[1].y + 48, 704, 1800);
  L.YI1 = saved[1].y;
}

constexpr Step kBoxDimensions[] = {
    work("長方形の横の長さは", 55, 3),
    key_wait(),
    work("x+2(cm)", 55, 3),
    action<dimension_arc, &kSheetBottom>(),
    key_wait(),
    work("直方体の高さは", 55, 3),
    key_wait(),
    work("3cm", 55, 3),
    action<dimension_arc, &kFrontLeft>(),
    key_wait(),
    work("直方体の縦は", 55, 3),
    key_wait(),
    work("x-6(cm)", 55, 3),
    action<dimension_arc, &kTopLeft>(),
    key_wait(),
    work("直方体の横は", 55, 3),
    key_wait(),
    work("x+2-6=x-4(cm)", 55, 3),
    action<dimension_arc, &kFrontBottom>(),
    key_wait(),
    action(collapse_working),
};

constexpr Step kVolumeExpansion[] = {
    work("(x-6)(x-4)=17", 55, 3),
    key_wait(),
    work("x^2-10x+24=17", 55, 3),
    key_wait(),
    work("x^2-10x+24-17=0", 55, 3),
    key_wait(),
    work("x^2-10x+7=0", 55, 3),
    key_wait(),
    action(collapse_working),
};

constexpr Step kFormula[] = {
    text_row(xi1(-40), line(80), 3, "x=ﾀ-(-10)@!(-10)^2-4*1*7ﾝ/2*1ﾀ"),
    key_wait(),
    text_row(xi1(-40), line(90), 3, " =ﾀ10@!100-28ﾝ/2ﾀ"),
    key_wait(),
    after(" =ﾀ10@!72ﾝ/2ﾀ", 3),
    key_wait(),
    text_row(xi1(-40), line(90), 3, " =ﾀ10@6!2ﾝ/2ﾀ"),
    key_wait(),
    after(" =5@3!2ﾝ", 5),
    key_wait(),
    action(collapse_working),
};

constexpr Step kPage[] = {
    wipe_page(shell::kWritingArea),
    action(draw_sheet_figure),
    key_wait(),
    action(draw_box_figure),
    cursor(80, 30),
    text_row(xi1(-44), line(), 3, "<解答>"),
    key_wait(),
    pen_width(5),
    work("縦の長さをxcmとすると", 55).saving(1, 0),
    action<dimension_arc, &kSheetLeft>(),
    key_wait(),
    nested_steps<&kBoxDimensions>(),
    pen_width(2),
    key_wait(),
    work("3(x-6)(x-4)=51", 55).saving(1, 0),
    key_wait(),
    nested_steps<&kVolumeExpansion>(),
    work("x^2-10x+7=0", 55).saving(1, 0),
    key_wait(),
    key_wait(),
    nested_steps<&kFormula>(),
    text_row(xi1(-40), line(80), 0, "x=ﾀ-(-10)@!(-10)^2-4*1*7ﾝ/2*1ﾀ"),
    text_row(xi1(-40), line(70), 5, " =5@3!2ﾝ"),
    key_wait(),
    text_row(xi1(-40), line(50), 0, "x>6だから x=5-3!2ﾝは問題にあわない。"),
    key_wait(),
    text_row(xi1(-40), line(50), 0, "x=5+3!2ﾝのとき、横は(7+3!2ﾝ)cm"),
    work("となり、問題にあっている。", 50),
    key_wait(),
    result("答 縦5+3!2ﾝ(cm),横7+3!2ﾝ(cm)", 60),
    key_wait(),
    text_row(at(44), at(600), 3, "教科書P83 問4,問5　をしなさい。"),
};

}  // namespace

void show_folded_box_page(shell::Lesson& L) { run_steps(L, kPage); }

}  // namespace dunsetra
