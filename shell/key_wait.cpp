/*
 * Holds a page until a key comes, with the caller's colour and pen set aside while the banner is
 * up.
 */
#include "shell/key_wait.h"

#include "shell/wipes.h"
#include "typeset/status_text.h"

namespace shell {

void take_key(Lesson& L) {
  // Polls before testing, so a key left in I_s earlier cannot end the wait.
  do {
    L.I_s = L.P.poll_key();
  } while (L.I_s.empty());
}

void wait_for_key(Lesson& L) {
  auto& P = L.P;
  L.CCC0 = L.CCC1;
  L.DR = static_cast<float>(P.pen_width());
  P.set_pen_width(3);
  P.fill(96, 657, 400, 693, 13, 4);
  L.CCC1 = 9;
  L.X = 128;
  L.Y = 666;
  L.AA_s = "何かキーを押して下さい。";
  typeset::draw_status_text(L);
  take_key(L);
  // Drawn at pen 3, so its border covers the banner's.
  wipe_key_wait_banner(L);
  L.CCC1 = L.CCC0;
  P.set_pen_width(rt::to_int(L.DR));
}

}  // namespace shell
