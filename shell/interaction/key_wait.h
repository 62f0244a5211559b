// The pause between the steps of a page.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace shell {

// Shows "何かキーを押して下さい。" on a banner (96, 657)-(400, 693) at the left of the
// status band, waits for any key (left in I_s), wipes (0, 657)-(400, 693), and gives back
// the caller's CCC1 and pen width. Leaves X = 320, Y = 666, bold on.
void wait_for_key(Lesson& L);

// Polls the keyboard until a key comes and leaves it in I_s (nothing is drawn).
void take_key(Lesson& L);

// A banner on the status band that holds the page until it is answered: filled from (x1, y1)
// to (x2, y2) at pen width `pen`, border 13, with its text in colour 9 at (text_x, text_y).
struct Banner {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 3;
  int fill = 4;
  float text_x = 0, text_y = 0;
  bool gives_back_colour = true;  // the caller's CCC1 is given back
};

// Shows `b` with `text` (a status line), then `answer` takes the key or number and wipes what
// it must, still at the banner's pen; then the caller's pen width is given back, and its CCC1
// when the banner says so. Leaves X, Y where the text ended, bold on.
void answer_on_banner(Lesson& L, const Banner& b, std::string_view text, void (*answer)(Lesson&));

}  // namespace shell
