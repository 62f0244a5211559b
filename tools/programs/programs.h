// The lesson programs, by name: the table generated from the build's program list
// (cmake/lesson_program.cmake), read by lesson-replay, the fuzz harness and the tests.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/core/surface.h"

namespace shell {
struct SubMenu;
}

namespace programs {

using Program = std::function<void(platform::Surface&)>;

struct Entry {
  const char* name;   // "pelimar": the executable, desktop entry and fuzz target
  const char* title;  // "Pelimar": the window's title
  void (*run)(platform::Surface&);
  // Every unit's sub-menu, unit n's at [n - 1] (the folder's units.h, kUnitNMenu): what the
  // fuzz seeds open, item by item.
  std::span<const shell::SubMenu* const> sub_menus;
};

// Every program, in the program list's order.
std::span<const Entry> all();

// The program named `name` ("pelimar", ...), or an empty function.
Program find(const std::string& name);
// The known names, comma-separated.
std::string names();

}  // namespace programs
