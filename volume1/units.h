// The entries of Pelimar's six units. Each draws its aim screen (where it has one), loops on
// its sub-menu and returns when the sub-menu's last item is chosen.
#pragma once

#include "shell/lesson.h"

namespace volume1 {

void run_unit_1(shell::Lesson& L);
void run_unit_2(shell::Lesson& L);
void run_unit_3(shell::Lesson& L);
void run_unit_4(shell::Lesson& L);
void run_unit_5(shell::Lesson& L);
void run_unit_6(shell::Lesson& L);

}  // namespace volume1
