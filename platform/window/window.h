// The window back-end: one SDL2 window filling the screen, the page painted with Cairo at
// the window's real resolution, scaled to fit with its aspect kept, and painted anew when
// the window changes size. Only what changed is copied to the screen, at most once a frame.
#pragma once

#include <functional>
#include <string>

#include "platform/core/surface.h"

namespace platform {

// Opens the window titled `title`, its class (what a desktop entry's StartupWMClass names)
// the title in lower case; checks the fonts and runs `program` on it. Returns the
// process exit code: 0 when the program ends or the window is closed, 2 when the window or
// the fonts cannot be had (after printing why), 1 when its page could not be painted whole
// (one line: a window never shows less than the page). Each line it prints, and each line of
// X's failures below, starts with `name`, the executable's ("pelimar: ..."). Memory running out ends the process
// (platform/core/out_of_memory.h), a window not had for want of it too. X's own failures end the process from its
// handlers instead (x_failures.h): 2 with one line when the connection breaks while the
// window opens; 0, quietly, when it breaks or the window is destroyed once it is open; 1 with
// one line for any other failed request.
int run_window(const std::string& name, const std::string& title, const std::function<void(Surface&)>& program);

}  // namespace platform
