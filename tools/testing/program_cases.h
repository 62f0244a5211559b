// What the tests shared by every program need to know of each: one row per program of the
// program list, in its order (ProgramCases.OneRowForEveryProgram holds the two together).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "shell/pages/unit_frame.h"
#include "tools/testing/program_units.h"  // every program's units.h, generated from the program list
#include "tools/testing/test_program_run.h"

namespace tools::testing {

// A unit entered from the main menu by another typing of its number, and left again by its
// sub-menu's exit item.
struct UnitVisit {
  std::string choice;  // as typed at the main menu ("4/2" is unit 2)
  int unit;            // the unit it enters
};

// A long random walk through the program, one for every seed from 0 to replay::kLastSeed.
struct Walk {
  const char* name;                    // of the test
  std::string (*keys)(unsigned seed);  // the walk's keys for a seed
  // When set, more than `min_reaching` walks draw a log entry that matches it (the beginning
  // of its line, see LogEntry::matches): the walks go deep into the program, not only through
  // its menus.
  const char* reached = nullptr;
  int min_reaching = 0;
};

struct ProgramCase {
  const char* name;  // as in the program list
  std::string exit;  // the main menu's exit item
  std::vector<std::string> exit_typings;   // other ways of typing it ("16/2", "8\b8")
  // Every unit's sub-menu, unit n's at [n - 1], from the folder's units.h (kSubMenus): the numbers the
  // tests type to leave a unit or to be refused come from these, and the record runs
  // (records/runs.txt) are checked against them (tools/records/run_list_test.cpp).
  std::vector<shell::SubMenu> sub_menus;
  std::vector<UnitVisit> unit_typings;     // besides each unit's own number
  std::vector<std::string> outside;        // choices outside the items
  std::vector<std::string> blank;          // typings of the item that only draws the menu again
  int retry_unit;                          // a unit whose sub-menu is given wrong numbers, then left
  std::vector<Walk> walks;
  std::vector<std::string> window_menu_keys;  // in a window: the menu drawn anew, then its exit
  std::vector<std::string> window_page_keys;  // in a window: into a page, closed there
};

// A units.h's kSubMenus as a row holds them.
inline std::vector<shell::SubMenu> sub_menus(std::span<const shell::SubMenu* const> menus) {
  std::vector<shell::SubMenu> out;
  for (const shell::SubMenu* menu : menus) out.push_back(*menu);
  return out;
}

inline const std::vector<ProgramCase>& program_cases() {
  static const std::vector<ProgramCase> cases = {
      {
          .name = "pelimar",
          .exit = "8",
          .exit_typings = {"16/2", "8\b8"},
          .sub_menus = sub_menus(pelimar::kSubMenus),
          .unit_typings = {{"4/2", 2}, {"9/3", 3}, {"2.5", 2}, {"6.9", 6}},
          .outside = {"", "0", "-1", "8.5", "9", "0.5", "1/0"},
          .blank = {"7", "7.5", "14/2"},
          .retry_unit = 2,
          .walks = {{"Anywhere", [](unsigned seed) { return random_keys(seed, 200, menu_mix(8, 9)); }},
                    // Alternately into unit 5 or unit 6, so that every seed goes through the
                    // formula unit's thirteen items or the exercise unit, and on to the rest.
                    {"FromUnitFiveOrSix",
                     [](unsigned seed) {
                       return (seed % 2 == 0 ? "5\r" : "6\r") + random_keys(seed + 1000, 300, menu_mix(8, 9, true));
                     }}},
          .window_menu_keys = {"9", "\r", "8", "\r"},
          .window_page_keys = {"1", "\r"},
      },
      {
          .name = "halvoric",
          .exit = "6",
          .exit_typings = {"18/3", "6\b6"},
          .sub_menus = sub_menus(halvoric::kSubMenus),
          .unit_typings = {{"8/4", 2}, {"2.5", 2}, {"9/2", 4}, {"1.9", 1}},
          .outside = {"", "0", "-1", "6.5", "7", "0.5", "1/0"},
          // Item 5 and the numbers whose whole part is 5: none falls through into a unit.
          .blank = {"5", "5.5", "11/2"},
          .retry_unit = 2,
          .walks = {{"Anywhere", [](unsigned seed) { return random_keys(seed, 200, menu_mix(6, 7)); }}},
          .window_menu_keys = {"5", "\r", "6", "\r"},
          .window_page_keys = {"2", "\r"},
      },
      {
          .name = "dunsetra",
          .exit = "8",
          .exit_typings = {"16/2", "8\b8"},
          .sub_menus = sub_menus(dunsetra::kSubMenus),
          .unit_typings = {{"4/2", 2}, {"6.5", 6}},
          .outside = {"", "0", "-1", "-3", "8.5", "9", "0.5", "1/0"},
          .blank = {"7", "7.5", "14/2"},
          .retry_unit = 1,
          // The moving points stepped and stopped: the walks reach the deepest figure.
          .walks = {{"Anywhere", [](unsigned seed) { return random_keys(seed, 300, moving_points_mix()); },
                     "fill x1=550 y1=10 ", 10}},
          .window_menu_keys = {"7", "\r", "8", "\r"},
          // Closed during the moving points' animation.
          .window_page_keys = {"4", "\r", "1", "\r", "k"},
      },
  };
  return cases;
}

// A row as the tests name it: by its program (CTest's test names end in it).
inline void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

}  // namespace tools::testing
