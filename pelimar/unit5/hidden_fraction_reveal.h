// A substituted formula fraction shown part by part over its own hidden layout.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"

namespace pelimar {

// A bar of a fraction in colour 0: pen width 4, the line from (x, y) `length` to the right,
// then pen width 3, which stays in force.
void draw_fraction_bar(shell::Lesson& L, float x, float y, float length);

// The fraction "ﾀ" + head + radicand + "/" + denominator + "ﾀ" at (XI2, YI1), revealed:
//   1. drawn whole in the page colour 15, so that it is laid out unseen (YI1 stays the
//      line's y, XI2 is kept); its bar shown at once in colour 0;
//   2. after a key, BUN = kFractionPart and the denominator in colour 0 at its place in the
//      fraction's layout;
//   3. after a key, the head (ending with the root sign "@!", which stays open) at the
//      numerator's place; XI2 = its end, YI1 = the numerator's y;
//   4. after a key, the radicand (ending with the "ﾝ" that closes the root) at XI2 on that
//      line; XI2 = its end; BUN = kOnLine.
// Each part lands glyph for glyph on its hidden twin. Three key waits; the pen width is
// left at 3.
void hidden_fraction_reveal(shell::Lesson& L, std::string_view head, std::string_view radicand,
                            std::string_view denominator);

}  // namespace pelimar
