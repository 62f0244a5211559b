/*
 * Draws prompts and reads the number or key that answers them. Text travels in L.AA_s, colour and
 * position in L.CCC1, L.X and L.Y, which keep the prompt's values unless restored. Numbers are
 * read first, then parsed.
 */
#include "shell/prompts.h"

#include "shell/answer_field.h"
#include "shell/key_wait.h"
#include "shell/wipes.h"
#include "typeset/status_text.h"

namespace shell {

namespace {

void draw_prompt_text(Lesson& L, float colour, float x, float y) {
  L.CCC1 = colour;
  L.X = x;
  L.Y = y;
  typeset::draw_status_text(L);
}

void read_number(Lesson& L) {
  read_answer(L);
  parse_answer(L);
}

}  // namespace

void draw_menu_prompt(Lesson& L) {
  L.AA_s = "番号を入力して下さい。";
  draw_prompt_text(L, 0, L.KAIX - 240, L.KAIY);
}

void ask_menu_number(Lesson& L) {
  draw_menu_prompt(L);
  read_number(L);
}

// The caller must put the menu line in L.AA_s first.
void show_sub_menu(Lesson& L) {
  draw_prompt_text(L, 0, 16, 666);
  read_number(L);
}

void ask_next_step(Lesson& L) {
  auto& P = L.P;
  // L.DR holds the caller's pen width until the last line, so nothing called between may overwrite
  // it.
  L.DR = static_cast<float>(P.pen_width());
  P.set_pen_width(2);
  P.fill(96, 639, 400, 675, 13, 12);
  L.AA_s = "次のステップは１を入力。";
  draw_prompt_text(L, 9, 128, 648);
  read_number(L);
  // Both erasures still at pen 2.
  wipe_next_step_field(L);
  wipe_next_step_banner(L);
  P.set_pen_width(rt::to_int(L.DR));
}

void show_key_banner(Lesson& L) {
  auto& P = L.P;
  // Drawing the text sets CCC1 to 9, so the caller's colour waits in CCC0.
  L.CCC0 = L.CCC1;
  L.DR = static_cast<float>(P.pen_width());
  P.set_pen_width(3);
  P.fill_rel(16, 657, 480, 36, 13, 4);
  draw_prompt_text(L, 9, 48, 666);
  take_key(L);
  wipe_status_band(L);
  L.CCC1 = L.CCC0;
  P.set_pen_width(rt::to_int(L.DR));
}

}  // namespace shell
