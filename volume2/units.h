// The entries of Halvoric's four units, unit N's in unitN.cpp. Each draws its aim screen (where it has one), loops
// on its sub-menu and returns when the sub-menu's last item is chosen.
#pragma once

#include "shell/lesson.h"

namespace volume2 {

void run_unit_1(shell::Lesson& L);
void run_unit_2(shell::Lesson& L);
void run_unit_3(shell::Lesson& L);
void run_unit_4(shell::Lesson& L);

}  // namespace volume2
