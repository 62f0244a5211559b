/*
 * Repeats prompt, band wipe and range check until a number fits.
 */
#include "shell/interaction/sub_menu.h"

#include "shell/interaction/prompts.h"
#include "shell/lesson/wipes.h"

namespace shell {

int choose_sub_menu_item(Lesson& L, std::string_view line, int items) {
  for (;;) {
    const float chosen = show_sub_menu(L, line);
    wipe_status_band(L);
    // Compared before the fraction is cut: 2.5 with 2 items is refused.
    if (chosen >= 1 && chosen <= static_cast<float>(items)) return rt::select(chosen, items);
  }
}

}  // namespace shell
