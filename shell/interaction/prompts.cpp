/*
 * Each prompt places its text, then reads either a number through the answer field or a single
 * key. Numbers pass through read_answer and parse_answer; the banner prompts hand their reading
 * and wiping to answer_on_banner, which restores the pen afterwards. The menu and sub-menu prompts
 * leave their own text for the caller to erase.
 */
#include "shell/interaction/prompts.h"

#include "shell/interaction/answer_field.h"
#include "shell/interaction/key_wait.h"
#include "shell/lesson/wipes.h"
#include "typeset/status_text.h"

namespace shell {

namespace {

void draw_prompt_text(Lesson& L, std::string_view text, float colour, float x, float y) {
  L.X = x;
  L.Y = y;
  typeset::draw_status_text(L, colour, text);
}

// read_answer refuses a denominator worth 0, so the division in parse_answer cannot fail here.
// Enter on an empty entry gives 0.
float read_number(Lesson& L) { return parse_answer(read_answer(L)); }

}  // namespace

// Starts at x = 816, where the prompt text begins, and runs to 1872, past the answer field's right
// edge at 1248.
void wipe_menu_prompt(Lesson& L) { wipe_area(L, kAnswerX - 240, kAnswerY - 8, 1056, 50); }

void wipe_next_step_field(Lesson& L) { wipe_area(L, kAnswerX - 48, kAnswerY - 9, 160, 27); }

void draw_menu_prompt(Lesson& L) {
  draw_prompt_text(L, "番号を入力して下さい。", 0, kAnswerX - 240, kAnswerY);
}

float ask_menu_number(Lesson& L) {
  draw_menu_prompt(L);
  return read_number(L);
}

float show_sub_menu(Lesson& L, std::string_view line) {
  {
    // The inner block ends this role before the answer field is drawn.
    const platform::RunRole items(L.P, platform::Role::MenuItem);
    draw_prompt_text(L, line, 0, 16, 666);
  }
  return read_number(L);
}

float ask_next_step(Lesson& L) {
  return answer_on_banner(L,
                   {.x1 = 96, .y1 = 639, .x2 = 400, .y2 = 675, .pen = 2, .fill = 12, .text_x = 128,
                    .text_y = 648},
                   "次のステップは１を入力。", [](Lesson& lesson) {
                     const float number = read_number(lesson);
                     // Both erasures still at pen 2.
                     wipe_next_step_field(lesson);
                     wipe_next_step_banner(lesson);
                     return number;
                   });
}

std::string show_key_banner(Lesson& L, std::string_view text) {
  return answer_on_banner(L, {.x1 = 16, .y1 = 657, .x2 = 496, .y2 = 693, .text_x = 48, .text_y = 666}, text,
                          [](Lesson& lesson) {
                            std::string key = take_key(lesson);
                            // The banner starts at the band's top, y = 657, and lies within it, so
                            // wiping the band erases it.
                            wipe_status_band(lesson);
                            return key;
                          });
}

}  // namespace shell
