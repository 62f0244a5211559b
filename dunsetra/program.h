// Dunsetra, quadratic equations applied: its start-up and main menu.
#pragma once

#include "platform/core/surface.h"

namespace dunsetra {

// Runs Dunsetra on P from start-up until the main menu's exit item. A run-time error ends on
// the error screen, whose wait throws platform::Stop when the window closes.
void run_dunsetra(platform::Surface& P);

}  // namespace dunsetra
