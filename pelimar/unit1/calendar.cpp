// Unit 1 page ①: on a June calendar, the days above and below the recital multiply to 207;
// the page solves (x-7)(x+7)=207 key by key.
#include <array>

#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "pelimar/unit1/pages.h"

namespace pelimar {

namespace {

using namespace shell::steps;

constexpr std::array<std::string_view, 7> kWeekdays{"月", "火", "水", "木", "金", "土", "日"};

// Text colour of a calendar column: Saturdays 3, Sundays 5, weekdays 0.
float column_colour(int column) { return column == 6 ? 3.0f : column == 7 ? 5.0f : 0.0f; }

// The days 1 to 30 in cells 3 to 32 (the 1st is a Wednesday), the other cells empty, and
// the weekday names.
void fill_calendar_data(shell::Lesson& L) {
  for (int k = 3; k <= 32; ++k) L.F(k) = static_cast<float>(k - 2);
  shell::fill_number_strings(L);
  for (int k : {1, 2, 33, 34, 35}) L.F_s(k) = "";
  for (int k = 1; k <= 7; ++k) L.T_s(k) = kWeekdays[static_cast<std::size_t>(k - 1)];
}

void place_calendar(shell::Lesson& L) { draw_june_calendar(L, 722, 70); }

// A 70 x 50 cell of the calendar's colour-13 block at X, Y.
void draw_cell(shell::Lesson& L, int column, const std::string& text) {
  shell::boxed_text_cursor_kept(L, L.X, L.Y, 70, 50, 13, 13, column_colour(column), text);
}

constexpr Step kPage[] = {
    wipe_page(1600, shell::kBeyondPageHeight),
    action(fill_calendar_data),
    layout(30, 66, 30),
    pen_width(5),
    text_row(xi0(), at(30), 3, "P66 発表会の開催日はいつ？"),
    action(place_calendar),
    text_row(xi0(), line(50), 0, "発表会の開催日の真上にある数と真下に"),
    text_row(xi0(), line(50), 0, "ある数をかけると、207になります。"),
    key_wait(),
    text_row(xi0(), line(60), 7, "①"),
    text_row(after_text(), line(), 3, "方程式で求めてみよう。"),
    key_wait(),
    text_row(xi1(), line(50), 0, "発表会の開催日をx日とすると"),
    key_wait(),
    text_row(xi1(), line(50), 0, "発表会の開催日の真上にある日は、"),
    text_row(xi1(), line(50), 0, "x日より"),
    text_row(after_text(27), line(), 0, "日前、").kept(),
    key_wait(),
    text_row(after_text(), line(), 3, "7"),  // in the gap left before "日前、"
    key_wait(),
    text_row(xi1(), line(50), 0, "発表会の開催日の真下にある日は、x日より"),
    text_row(after_text(27), line(), 0, "日後、").kept(),
    key_wait(),
    text_row(after_text(), line(), 3, "7"),
    key_wait(),
    text_row(xi1(), line(50), 0, "この2つの日の数をかけると207 だから 方程式は、"),
    key_wait(),
    text_row(xi1(), line(50), 3, "(x-7)(x+7)=207"),
    key_wait(),
    text_row(after_text(30), line(), 0, "x^2-49=207"),
    key_wait(),
    text_row(after_text(30), line(), 0, "x^2=207+49"),
    key_wait(),
    text_row(after_text(30), line(), 3, "x^2=256"),
    key_wait(),
    text_row(xi1(), line(50), 0, "xは256の正の平方根だから"),
    text_row(after_text(30), line(), 3, "x="),
    key_wait(),
    text_row(after_text(), line(), 0, "!256ﾝ="),
    key_wait(),
    text_row(after_text(), line(), 3, "16"),
    key_wait(),
    text_row(xi1(), line(50), 3, "発表会の開催日は"),
    text_row(after_text(), line(), 5, "6月16日"),
};

}  // namespace

void draw_june_calendar(shell::Lesson& L, float left, float top) {
  // Title box above the weekday row.
  shell::boxed_text_cursor_kept(L, left, top - 60, 160, 50, 3, 11, 0, "6 月");
  // Weekday row, then five rows of days; each cell leaves X at its right edge.
  L.X = left;
  for (int column = 1; column <= 7; ++column) {
    L.Y = top;
    draw_cell(L, column, L.T_s(column));
  }
  for (int row = 1; row <= 5; ++row) {
    L.X = left;
    for (int column = 1; column <= 7; ++column) {
      L.Y = top + 50 * static_cast<float>(row);
      draw_cell(L, column, L.F_s(7 * (row - 1) + column));
    }
  }
}

void show_calendar_page(shell::Lesson& L) { run_steps(L, kPage); }

}  // namespace pelimar
