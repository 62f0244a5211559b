/*
 * Draws a unit's opening text and sends its sub-menu choices to the page functions.
 */
#include "shell/pages/unit_frame.h"

#include "shell/pages/page.h"
#include "shell/interaction/sub_menu.h"

namespace shell {

void aim_screen(Lesson& L, std::string_view sentence, std::string_view second, float heading_colour) {
  L.XI1 = 44;
  L.YI1 = 240;
  {
    const platform::RunRole heading(L.P, platform::Role::Heading);
    text_step(L, L.XI1, L.YI1, heading_colour, "<めあて>");
  }
  text_step(L, L.XI1 + 32, L.YI1 + 65, 0, sentence);
  // The first sentence has already moved YI1 to 305, so the same offset now gives 370.
  if (!second.empty()) text_step(L, L.XI1 + 32, L.YI1 + 65, 0, second);
}

void sub_menu_loop(Lesson& L, const SubMenu& menu) {
  for (;;) {
    const int item = choose_sub_menu_item(L, menu.line, menu.exit());
    if (item == menu.exit()) return;
    // Items count from 1: with three pages, 2 runs pages[1] and 4 has already returned.
    menu.pages[static_cast<std::size_t>(item - 1)](L);
  }
}

}  // namespace shell
