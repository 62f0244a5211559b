// Halvoric, volume 2 of the lessons: its start-up and main menu.
#pragma once

#include "platform/core/surface.h"

namespace halvoric {

// Runs Halvoric on P from start-up until the main menu's exit item. A run-time error ends on
// the error screen, whose wait throws platform::Stop when the window closes.
void run_halvoric(platform::Surface& P);

}  // namespace halvoric
