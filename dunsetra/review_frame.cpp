// The header every screen of the review units' pages (units 5 and 6) begins with.
#include "dunsetra/review_frame.h"

#include <span>
#include <string>

#include "shell/pages/answer_columns.h"
#include "shell/pages/page.h"

namespace dunsetra {

namespace {

using shell::answers::kLeftLabelX;
using shell::answers::kLeftLineX;

// One row of the header table: the columns, the title box's x, the number box.
struct HeaderRow {
  float XI0, XI1, title_x;
  std::string_view number;
  float number_height;
  bool number_under_title = false;  // unit 5 page 2: the number box under the title box
  int pen_width = 0;                // 0: the width in force
};

// Rows are looked up by position, page - 1, and not by `number`: no row has "3", so page 3 is the
// third row and shows "4". Moving or inserting a row shifts the pages after it.
constexpr HeaderRow kUnit5[] = {
    {.XI0 = 40, .XI1 = 94, .title_x = 94, .number = "1", .number_height = 48},
    {.XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "2", .number_height = 44,
     .number_under_title = true},
    {.XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "4", .number_height = 44},
    {.XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "5", .number_height = 44},
    {.XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "6", .number_height = 44},
    {.XI0 = 40, .XI1 = 40, .title_x = 40, .number = "7", .number_height = 44},
    {.XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "8", .number_height = 44},
};

// The same order by page; "5" has no row, so page 5 shows "6".
constexpr HeaderRow kUnit6[] = {
    {.XI0 = 20, .XI1 = 101, .title_x = 20, .number = "1", .number_height = 48},
    {.XI0 = 20, .XI1 = 101, .title_x = 20, .number = "2", .number_height = 48},
    {.XI0 = 20, .XI1 = 101, .title_x = 20, .number = "3", .number_height = 48},
    {.XI0 = 30, .XI1 = 111, .title_x = 30, .number = "4", .number_height = 48},
    {.XI0 = 20, .XI1 = 101, .title_x = 20, .number = "6", .number_height = 48},
    {.XI0 = 40, .XI1 = 40, .title_x = 40, .number = "7", .number_height = 48, .pen_width = 5},
    {.XI0 = 40, .XI1 = 40, .title_x = 40, .number = "8", .number_height = 48, .pen_width = 5},
    {.XI0 = 20, .XI1 = 101, .title_x = 20, .number = "9", .number_height = 48},
};

// Screen 2 of page 3 keeps its number, but the title box moves from x 20 to 40 and the columns
// move with it.
constexpr HeaderRow kUnit6Page3Screen2{
    .XI0 = kLeftLabelX, .XI1 = kLeftLineX, .title_x = 40, .number = "3", .number_height = 48};

// Returns a reference into the constant tables, so it stays valid for the whole run. Both checks
// rely on rt::fail not returning.
const HeaderRow& header_row(int unit, int page, int screen) {
  if (unit != 5 && unit != 6) rt::fail(rt::kIllegalCall);
  const std::span<const HeaderRow> rows = unit == 5 ? std::span<const HeaderRow>(kUnit5)
                                                    : std::span<const HeaderRow>(kUnit6);
  // Page 0 has to stop here, since page - 1 would turn into a huge index once cast to size_t. Page
  // 8 passes for unit 6 but not for unit 5, which has seven rows.
  if (page < 1 || page > static_cast<int>(rows.size())) rt::fail(rt::kIllegalCall);
  // The only place where `screen` counts; any other value gets the page's ordinary row.
  if (unit == 6 && page == 3 && screen == 2) return kUnit6Page3Screen2;
  return rows[static_cast<std::size_t>(page - 1)];
}

}  // namespace

void review_header(shell::Lesson& L, int unit, int page, int screen) {
  // Looked up before the wipe, so an illegal page fails with the screen and the cursor untouched.
  const HeaderRow& row = header_row(unit, page, screen);
  shell::wipe_page(L, shell::kWritingArea);
  L.XI0 = row.XI0;
  L.XI1 = row.XI1;
  L.YI1 = 30;
  // Set before the boxes because their borders take the width in force; nothing here sets it back.
  if (row.pen_width != 0) L.P.set_pen_width(row.pen_width);

  const float title_end = shell::boxed_text_step(L, row.title_x, L.YI1, 360, 48, 3, 13, 0,
                                                 unit == 5 ? "学びをたしかめよう"
                                                           : "学びを身につけよう");
  // Under the title box the number starts at 30 + 50 = 80, 2 pixels below the title's bottom edge
  // at 78.
  if (row.number_under_title)
    shell::exercise_number_box(L, L.XI0, L.YI1 + 50, row.number_height, row.number);
  else
    shell::exercise_number_box(L, title_end + 20, L.YI1, row.number_height, row.number);
}

// Uses a fixed top of 30 and not YI1, so the box stands level with the title wherever the cursor
// was left.
void column_number_box(shell::Lesson& L, float xi0, std::string_view number, float height) {
  L.XI0 = xi0;
  L.XI1 = xi0 + 27;
  shell::exercise_number_box(L, xi0, 30, height, number);
}

}  // namespace dunsetra
