/*
 * Reveals a fraction by drawing it whole in the page colour first and reusing the positions that
 * layout returns. The denominator, head and radicand are then drawn over it, each after a key.
 */
#include "pelimar/unit5/hidden_fraction_reveal.h"

#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "typeset/fraction.h"

namespace pelimar {

void draw_fraction_bar(shell::Lesson& L, float x, float y, float length) {
  L.P.set_pen_width(4);
  L.P.line(x, y, x + length, y, 0);
  L.P.set_pen_width(3);
}

void hidden_fraction_reveal(shell::Lesson& L, std::string_view head, std::string_view radicand,
                            std::string_view denominator) {
  // draw_fraction takes its starting point from X and Y.
  L.X = L.XI2;
  L.Y = L.YI1;
  const typeset::FractionLayout f = typeset::draw_fraction(
      L, platform::kPageColour, std::string(head) + std::string(radicand) + "/" + std::string(denominator));
  draw_fraction_bar(L, f.left, f.bar_y, f.bar_length);

  shell::wait_for_key(L);
  L.BUN = typeset::kFractionPart;
  shell::text_step_cursor_kept(L, f.denominator.x, f.denominator.y, 0, denominator);
  shell::wait_for_key(L);
  shell::text_step(L, f.numerator.x, f.numerator.y, 0, head);
  shell::wait_for_key(L);
  // Starts at XI2, where the head ended, so the open root continues over the radicand.
  shell::text_step(L, L.XI2, f.numerator.y, 0, radicand);
  L.BUN = typeset::kOnLine;
}

}  // namespace pelimar
