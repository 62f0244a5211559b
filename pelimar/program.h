// Pelimar, volume 1 of the lessons: its start-up and main menu.
#pragma once

#include "platform/core/surface.h"

namespace pelimar {

// Runs Pelimar on P from start-up until the main menu's exit item. A run-time error ends on
// the error screen, whose wait throws platform::Stop when the window closes.
void run_pelimar(platform::Surface& P);

}  // namespace pelimar
