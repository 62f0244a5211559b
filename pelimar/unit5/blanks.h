// What unit 5's two fill-in pages (③ and ④) share: the blanks whose top stands at the
// text's y, and the page heading with its empty box.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/surface.h"
#include "shell/lesson/lesson.h"
#include "pelimar/unit5/formula_problem.h"

namespace pelimar {

// Where a problem's blanks stand, kept from drawing them empty to filling them: blank i
// (1..3 the coefficients, 4..8 the formula skeleton's) at at[i].
struct BlankPlaces {
  std::array<platform::Point, 9> at{};
};

// "a=" 70 below the line YI1 at XI1, then an 80 or 88 (w) x 50 blank, ",b=", a blank, ",c=",
// a blank, the labels in the blanks; the blanks' top-left corners are kept in places 1..3.
void draw_coefficient_blanks(shell::Lesson& L, BlankPlaces& places, float w, const char* const labels[3]);

// After a key each, the three blanks again with a, b and c (the plain texts).
void fill_coefficient_blanks(shell::Lesson& L, const BlankPlaces& places, float w, const FormulaTexts& t);

// Blank i of a formula skeleton: w x 50 around the text line y, its place kept in places.
// Returns its right edge.
float skeleton_blank(shell::Lesson& L, BlankPlaces& places, int i, float x, float y, float w, std::string_view text);


// `title` at (44, 30), an empty 80 x 36 box on its line, then
// "に当てはまる数をいいなさい。".
void draw_blanks_heading(shell::Lesson& L, std::string_view title);

}  // namespace pelimar
