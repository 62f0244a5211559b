// The prompts that ask for a number or a key (their places are wiped by shell/lesson/wipes.h).
//
// Status band: the strip (0, 657)-(992, 720) holding sub-menu lines and key-wait banners;
// the answer field (shell/interaction/answer_field.h) lies to its right. Every routine that draws text leaves bold on.
#pragma once

#include <string>
#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// "番号を入力して下さい。" in colour 0 at (kAnswerX - 240, kAnswerY), as a status line.
// Sets no pen width.
void draw_menu_prompt(Lesson& L);

// The menu prompt (draw_menu_prompt), then the answer field; returns the number typed.
// Leaves X and Y as read_answer does.
float ask_menu_number(Lesson& L);

// The menu prompt and its field: (kAnswerX - 240, kAnswerY - 8), 1056 x 50.
void wipe_menu_prompt(Lesson& L);

// The field as the next-step prompt leaves it: (kAnswerX - 48, kAnswerY - 9), 160 x 27.
void wipe_next_step_field(Lesson& L);

// The sub-menu line `line` in colour 0 at (16, 666), then the answer field; returns the
// number typed. Leaves X and Y as read_answer does.
float show_sub_menu(Lesson& L, std::string_view line);

// The next-step banner (pen 2, (96, 639)-(400, 675), border 13, fill 12) with
// "次のステップは１を入力。" in colour 9, then the answer field; erases both and returns
// the number typed. The pen width is restored.
float ask_next_step(Lesson& L);

// A banner with `text` (pen 3, from (16, 657), 480 x 36, border 13, fill 4; text colour 9 at
// (48, 666)); waits for any key and returns it; wipes the status band. The pen width is
// restored.
std::string show_key_banner(Lesson& L, std::string_view text);

}  // namespace shell
