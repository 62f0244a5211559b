// The frame of the two review units' pages (units 5 and 6): the header that every screen of
// their pages draws first.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace dunsetra {

// The header of one screen of a review page (unit 5 or 6, page 1..7 or 1..8; screen 2 of
// unit 6 page 3 has its own places): the page wipe (0, 0), 1320 x 1300; XI0, XI1 and
// YI1 = 30; pen width 5 on unit 6 pages 6 and 7; the title box, 360 x 48, border 3, fill 13,
// text 0, the unit's title; the exercise number box, 40 wide, 48 high (44 on unit 5 pages 2
// to 7), border 4, fill 3, text 13, 20 pixels right of the title box (unit 5 page 2: under
// it, at (XI0, 80)). Out: XI2, X = the number box's right edge, YI1, Y = its top.
// Any other unit or page is error 5 (an illegal call).
void review_header(shell::Lesson& L, int unit, int page, int screen = 1);

// A number box heading a column alone: `number` in the header's number box (40 wide,
// `height` high) at (xi0, 30). Out: XI0 = xi0, XI1 = xi0 + 27, XI2 = the box's right
// edge, YI1 = 30.
void column_number_box(shell::Lesson& L, float xi0, std::string_view number, float height);

}  // namespace dunsetra
