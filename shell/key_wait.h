// The pause between the steps of a page.
#pragma once

#include "shell/lesson.h"

namespace shell {

// Shows "何かキーを押して下さい。" on a banner (96, 657)-(400, 693) at the left of the
// status band, waits for any key (left in I_s), wipes (0, 657)-(400, 693), and gives back
// the caller's CCC1 and pen width (held in CCC0 and DR meanwhile). Leaves X = 320,
// Y = 666, AA_s empty, bold on.
void wait_for_key(Lesson& L);

// Polls the keyboard until a key comes and leaves it in I_s (nothing is drawn).
void take_key(Lesson& L);

}  // namespace shell
