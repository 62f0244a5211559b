/*
 * A pause draws a banner, polls until a key arrives and wipes the banner, while the caller's pen
 * width is kept aside and given back at the end.
 */
#include "shell/interaction/key_wait.h"

#include "shell/lesson/wipes.h"
#include "typeset/status_text.h"

namespace shell {

// An empty string means no key yet, so the loop spins without a delay.
std::string take_key(Lesson& L) {
  for (;;) {
    std::string key = L.P.poll_key();
    if (!key.empty()) return key;
  }
}

// The pen is still at the banner's width on return; the caller must restore the returned width, as
// answer_on_banner does.
int draw_banner(Lesson& L, const Banner& b, std::string_view text) {
  auto& P = L.P;
  const int caller_pen = P.pen_width();
  P.set_pen_width(b.pen);
  P.fill(b.x1, b.y1, b.x2, b.y2, 13, b.fill);
  L.X = b.text_x;
  L.Y = b.text_y;
  typeset::draw_status_text(L, 9, text);
  return caller_pen;
}

void wait_for_key(Lesson& L) {
  answer_on_banner(L, {.x1 = 96, .y1 = 657, .x2 = 400, .y2 = 693, .text_x = 128, .text_y = 666},
                   "何かキーを押して下さい。", [](Lesson& lesson) {
                     std::string key = take_key(lesson);
                     // Drawn at pen 3, so its border covers the banner's.
                     wipe_key_wait_banner(lesson);
                     return key;
                   });
}

}  // namespace shell
