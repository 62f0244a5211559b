// The frame of a unit: the aim screen it draws on entry and the sub-menu loop that runs its
// pages.
#pragma once

#include <span>
#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// A page of a unit: draws itself and returns, leaving the page on screen.
using Page = void (*)(Lesson&);

// The pages of a sub-menu as one constant list: page_list<show_a, show_b>.
template <Page... pages>
inline constexpr Page page_list[] = {pages...};

// A unit's sub-menu, its line on the status band and the pages its items open: item n opens
// pages[n - 1], and the item after the pages, exit(), is the unit's "終了". Every other
// number is refused (the line is drawn again). Each unit has one, exposed by its program's
// units.h, from which the tests and the record runs take the numbers they type:
//   const SubMenu kUnit3Menu{"①例題２　②問4　③問5　④終了", page_list<show_a, show_b, show_c>};
struct SubMenu {
  std::string_view line;
  std::span<const Page> pages;

  constexpr int exit() const { return static_cast<int>(pages.size()) + 1; }
};

// "<めあて>" in `heading_colour` at (44, 240), the aim sentence in colour 0 at (76, 305)
// and, when given, a second sentence at (76, 370); all text steps of the line cursor
// (XI1 = 44).
void aim_screen(Lesson& L, std::string_view sentence, std::string_view second = {},
                float heading_colour = 3);

// Shows the sub-menu line, reads an item, runs its page, and again, until menu.exit(), which
// returns. A number outside the items draws the line again; nothing is wiped between a page
// and the next choice, so the page stays on screen while the next number is read.
void sub_menu_loop(Lesson& L, const SubMenu& menu);

}  // namespace shell
