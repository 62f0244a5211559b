/*
 * Draws a unit's opening lines through the lesson's shared cursor and runs its numbered pages.
 */
#include "shell/unit_frame.h"

#include "shell/page.h"
#include "shell/sub_menu.h"

namespace shell {

void aim_screen(Lesson& L, std::string_view sentence, std::string_view second, float heading_colour) {
  L.XI1 = 44;
  L.YI1 = 240;
  text_step(L, L.XI1, L.YI1, heading_colour, "<めあて>");
  text_step(L, L.XI1 + 32, L.YI1 + 65, 0, sentence);
  // text_step leaves YI1 on the line it drew, so the same + 65 gives 305, then 370.
  if (!second.empty()) text_step(L, L.XI1 + 32, L.YI1 + 65, 0, second);
}

void sub_menu_loop(Lesson& L, std::string_view line, std::initializer_list<Page> pages) {
  const int last = static_cast<int>(pages.size()) + 1;
  for (;;) {
    const int item = choose_sub_menu_item(L, line, last);
    if (item == last) return;
    // With three pages `last` is 4 and items 1 to 3 index 0 to 2.
    pages.begin()[item - 1](L);
  }
}

}  // namespace shell
