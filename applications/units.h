// The entries of Dunsetra's six units, unit N's in unitN.cpp. Units 1 to 4 draw their aim
// screen and loop on their sub-menu; units 5 and 6 go to their sub-menu at once. Each returns
// when its sub-menu's last item is chosen.
#pragma once

#include "shell/lesson.h"

namespace applications {

void run_unit_1(shell::Lesson& L);
void run_unit_2(shell::Lesson& L);
void run_unit_3(shell::Lesson& L);
void run_unit_4(shell::Lesson& L);
void run_unit_5(shell::Lesson& L);
void run_unit_6(shell::Lesson& L);

}  // namespace applications
