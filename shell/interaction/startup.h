// Start-up of a program and its run from the main menu to the exit item.
#pragma once

#include <span>
#include <string_view>

#include "shell/lesson/lesson.h"
#include "shell/interaction/main_menu.h"

namespace shell {

// Prepares a run: "ｺﾞｼｯｸ" at size 16, pen width 3, the random generator seeded with hours +
// minutes + seconds of the clock (0 to rt::kLastSeed). The arrays are sized with the Lesson.
void start_program(Lesson& L);

// The seed start-up uses: hours + minutes + seconds of P.clock(), read once for each part.
int clock_seed(Lesson& L);

// A whole run: start-up, then the main menu until its exit item. A run-time error anywhere
// ends on the error screen; platform::Stop (the window closed) passes through. `title` and
// `prompt` are the main menu's (show_main_menu).
void run_program(Lesson& L, std::string_view title, std::span<const MenuItem> menu,
                 MenuPrompt prompt = MenuPrompt::kAsk);

}  // namespace shell
