#include "shell/interaction/prompts.h"

#include "shell/interaction/answer_field.h"
#include "shell/interaction/key_wait.h"
#include "shell/lesson/wipes.h"
#include "typeset/status_text.h"

namespace shell {

namespace {

void draw_prompt_text(Lesson& L, std::string_view text, float colour, float x, float y) {
  L.CCC1 = colour;
  L.X = x;
  L.Y = y;
  typeset::draw_status_text(L, L.CCC1, text);
}

void read_number(Lesson& L) { parse_answer(L, read_answer(L)); }

}  // namespace

void draw_menu_prompt(Lesson& L) {
  draw_prompt_text(L, "番号を入力して下さい。", 0, L.KAIX - 240, L.KAIY);
}

void ask_menu_number(Lesson& L) {
  draw_menu_prompt(L);
  read_number(L);
}

void show_sub_menu(Lesson& L, std::string_view line) {
  draw_prompt_text(L, line, 0, 16, 666);
  read_number(L);
}

void ask_next_step(Lesson& L) {
  // The colour is left as the number's echo left it.
  answer_on_banner(L,
                   {.x1 = 96, .y1 = 639, .x2 = 400, .y2 = 675, .pen = 2, .fill = 12, .text_x = 128,
                    .text_y = 648, .gives_back_colour = false},
                   "次のステップは１を入力。", [](Lesson& lesson) {
                     read_number(lesson);
                     // Both erasures still at pen 2.
                     wipe_next_step_field(lesson);
                     wipe_next_step_banner(lesson);
                   });
}

void show_key_banner(Lesson& L, std::string_view text) {
  answer_on_banner(L, {.x1 = 16, .y1 = 657, .x2 = 496, .y2 = 693, .text_x = 48, .text_y = 666}, text,
                   [](Lesson& lesson) {
                     take_key(lesson);
                     wipe_status_band(lesson);
                   });
}

}  // namespace shell
