// The main menu of a program: its numbered units in a frame, a number read through the
// answer field.
#pragma once

#include <span>
#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

struct MenuItem {
  std::string_view text;     // formula markup, e.g. "3　(x+m)^2=nの解法"
  void (*run)(Lesson&);      // the unit's entry; nullptr: the menu is only drawn again
};

// How a main menu puts up its prompt before reading the number: at once with the answer
// field (kAsk), or first as a status line of its own and then again with the field, at the
// same place (kStatusLineThenAsk).
enum class MenuPrompt { kAsk, kStatusLineThenAsk };

// Draws the menu (wipe_below_top_strip, then wipe_window, on every visit) and runs
// the chosen units until the last item, the exit, is chosen; then returns with the prompt
// erased. Item n stands at (44, 120 + 60(n-1)) in colour 13 (odd n) or 15 (even n). A
// number outside 1..n, or an item without a unit, draws the menu again; a number with a
// fraction chooses the item of its whole part. The window is wiped before a unit starts.
// The menu sets no pen width. `title` is the program's name in the menu's heading.
void show_main_menu(Lesson& L, std::string_view title, std::span<const MenuItem> items,
                    MenuPrompt prompt = MenuPrompt::kAsk);

}  // namespace shell
