// The window back-end: one SDL2 window filling the screen, the page painted with Cairo at
// the window's real resolution and shown scaled to fit with its aspect kept.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace platform {

class Window;

// Opens the window titled `title`, its class (what a desktop entry's StartupWMClass names)
// the title in lower case; checks the fonts and runs `program` on it. Returns the
// process exit code: 0 when the program ends or the window is closed, 2 when the window or
// the fonts cannot be had (after printing why).
int run_window(const std::string& title, const std::function<void(Surface&)>& program);

// For tests of the back-end itself: a window of the given size (0 x 0: the desktop's).
std::unique_ptr<Surface> open_window(const std::string& title, int width = 0, int height = 0);

// Pushes a key through SDL's real event queue, as the keyboard would ("\r", "\b", "\f" or one
// printable character), and asks the window to close.
void push_test_key(const std::string& key);
void push_test_quit();

}  // namespace platform
