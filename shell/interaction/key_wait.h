// The pause between the steps of a page.
#pragma once

#include <string>
#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// Shows "何かキーを押して下さい。" on a banner (96, 657)-(400, 693) at the left of the
// status band, waits for any key, wipes (0, 657)-(400, 693), and gives back the caller's
// pen width. Leaves X = 320, Y = 666, bold on.
void wait_for_key(Lesson& L);

// Polls the keyboard until a key comes and returns it (nothing is drawn).
std::string take_key(Lesson& L);

// A banner on the status band that holds the page until it is answered: filled from (x1, y1)
// to (x2, y2) at pen width `pen`, border 13, with its text in colour 9 at (text_x, text_y).
struct Banner {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 3;
  int fill = 4;
  float text_x = 0, text_y = 0;
};

// Draws `b` with `text` (a status line) at the banner's pen and returns the caller's pen
// width. Leaves X, Y where the text ended, bold on.
int draw_banner(Lesson& L, const Banner& b, std::string_view text);

// Shows `b` with `text`, then `answer` takes the key or number and wipes what it must, still
// at the banner's pen; then the caller's pen width is given back. Returns what `answer`
// returns. Leaves X, Y as `answer` left them (else as the banner's text did), bold on.
template <class Answer>
auto answer_on_banner(Lesson& L, const Banner& b, std::string_view text, Answer answer) {
  const int caller_pen = draw_banner(L, b, text);
  auto answered = answer(L);
  L.P.set_pen_width(caller_pen);
  return answered;
}

}  // namespace shell
