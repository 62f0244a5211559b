// The frame of a unit: the aim screen it draws on entry and the sub-menu loop that runs its
// pages.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/lesson.h"

namespace shell {

// A page of a unit: draws itself and returns, leaving the page on screen.
using Page = void (*)(Lesson&);

// "<めあて>" in `heading_colour` at (44, 240), the aim sentence in colour 0 at (76, 305)
// and, when given, a second sentence at (76, 370); all text steps of the line cursor
// (XI1 = 44).
void aim_screen(Lesson& L, std::string_view sentence, std::string_view second = {},
                float heading_colour = 3);

// Shows the sub-menu line, reads an item, runs its page, and again, until the last item:
// pages.size() + 1, the unit's "終了", which returns. A number outside the items draws the
// line again; nothing is wiped between a page and the next choice, so the page stays on
// screen while the next number is read.
void sub_menu_loop(Lesson& L, std::string_view line, std::initializer_list<Page> pages);

}  // namespace shell
