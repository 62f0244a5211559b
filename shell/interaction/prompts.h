// The prompts that ask for a number or a key (their places are wiped by shell/lesson/wipes.h).
//
// Status band: the strip (0, 657)-(992, 720) holding sub-menu lines and key-wait banners;
// the answer field lies to its right. Every routine that draws text leaves bold on.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// "番号を入力して下さい。" in colour 0 at (KAIX - 240, KAIY), as a status line. Sets no pen
// width.
void draw_menu_prompt(Lesson& L);

// The menu prompt (draw_menu_prompt), then the answer field. Out: AINP.
void ask_menu_number(Lesson& L);

// The sub-menu line `line` in colour 0 at (16, 666), then the answer field.
// Out: AINP.
void show_sub_menu(Lesson& L, std::string_view line);

// The next-step banner (pen 2, (96, 639)-(400, 675), border 13, fill 12) with
// "次のステップは１を入力。" in colour 9, then the answer field; erases both. Out: AINP.
// The pen width is restored, the text colour is not.
void ask_next_step(Lesson& L);

// A banner with `text` (pen 3, from (16, 657), 480 x 36, border 13, fill 4; text colour 9 at
// (48, 666)); waits for any key, left in I_s; wipes the status band. CCC1 and the pen width
// are restored.
void show_key_banner(Lesson& L, std::string_view text);

}  // namespace shell
