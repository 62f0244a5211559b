/*
 * Draws rows of labelled boxes and later draws the same boxes again with the values in them.
 * BlankPlaces carries each box's position from the first pass to the second, so filling must
 * follow drawing and use the same width.
 */
#include "pelimar/unit5/blanks.h"

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"

namespace pelimar {

void draw_coefficient_blanks(shell::Lesson& L, BlankPlaces& places, float w, const char* const labels[3]) {
  const char* names[] = {"a=", ",b=", ",c="};
  float end = shell::text_step(L, L.XI1, L.YI1 + 70, 0, names[0]);
  for (int i = 1; i <= 3; ++i) {
    if (i > 1) end = shell::text_step(L, end, L.YI1, 0, names[i - 1]);
    // Stored first, because the next line moves end past the box.
    places.at[static_cast<std::size_t>(i)] = {end, L.YI1};
    end = shell::answer_box_from_top(L, end, L.YI1, w, 50, labels[i - 1]);
  }
}

void fill_coefficient_blanks(shell::Lesson& L, const BlankPlaces& places, float w, const FormulaTexts& t) {
  const std::string* values[] = {&t.a, &t.b, &t.c};
  for (int i = 1; i <= 3; ++i) {
    shell::wait_for_key(L);
    const platform::Point at = places.at[static_cast<std::size_t>(i)];
    shell::answer_box_from_top(L, at.x, at.y, w, 50, *values[i - 1]);
  }
}

float skeleton_blank(shell::Lesson& L, BlankPlaces& places, int i, float x, float y, float w, std::string_view text) {
  // y is the text line here, not the box's top, so a refill goes through answer_box rather than
  // answer_box_from_top.
  places.at[static_cast<std::size_t>(i)] = {x, y};
  return shell::answer_box(L, x, y, w, 50, text);
}

void draw_blanks_heading(shell::Lesson& L, std::string_view title) {
  L.XI1 = 132;
  L.YI1 = 30;
  shell::text_step(L, L.XI1 - 88, L.YI1, 0, title);
  shell::answer_box(L, L.XI2, L.YI1, 80, 36, "");
  shell::text_step(L, L.XI2, L.YI1, 0, "に当てはまる数をいいなさい。");
}

}  // namespace pelimar
