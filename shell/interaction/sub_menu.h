// The sub-menu loop of a unit.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// Shows the sub-menu line on the status band and reads a number until it is within
// 1..items (the band is wiped after every read). Returns the chosen item,
// a number with a fraction taken as its whole part. The last item is the unit's "終了".
int choose_sub_menu_item(Lesson& L, std::string_view line, int items);

}  // namespace shell
