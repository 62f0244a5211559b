// The entries of Halvoric's four units and their sub-menus, unit N's in unitN/unit.cpp.
// Each entry draws its aim screen (where it has one), loops on its sub-menu and returns when
// the sub-menu's exit item is chosen.
#pragma once

#include "shell/lesson/lesson.h"
#include "shell/pages/unit_frame.h"

namespace halvoric {

void run_unit_1(shell::Lesson& L);
void run_unit_2(shell::Lesson& L);
void run_unit_3(shell::Lesson& L);
void run_unit_4(shell::Lesson& L);

// Each unit's sub-menu, its line and its pages: the numbers that the tests and the record runs
// (records/runs.txt) type to leave a unit or to be refused are taken from, or checked
// against, these.
extern const shell::SubMenu kUnit1Menu;
extern const shell::SubMenu kUnit2Menu;
extern const shell::SubMenu kUnit3Menu;
extern const shell::SubMenu kUnit4Menu;
// Every unit's sub-menu, unit n's at [n - 1], for the program table (tools/programs/programs.h)
// and the tests' program cases.
inline constexpr const shell::SubMenu* kSubMenus[] = {&kUnit1Menu, &kUnit2Menu, &kUnit3Menu, &kUnit4Menu};

}  // namespace halvoric
