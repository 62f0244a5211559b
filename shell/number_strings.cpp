/*
 * Writes numbers as text and strips markers, with A_s as the shared work string. number_text
 * leaves its result there too, so fill_number_strings overwrites A_s and ends with the text of
 * F(40).
 */
#include "shell/number_strings.h"

#include "platform/core/text.h"

namespace shell {

namespace {

// Deletes every `marker` (one byte) from A_s.
void delete_marker(Lesson& L, std::string_view marker) {
  // Each deletion shifts the text, so the search starts again at 1 until instr gives 0. In "a^b",
  // p = 2 keeps "a" and "b".
  for (int p; (p = text::instr(1, L.A_s, marker)) != 0;) {
    L.A_s = text::left(L.A_s, p - 1) + text::mid(L.A_s, p + 1);
  }
}

}  // namespace

std::string number_text(Lesson& L, float v) {
  L.A_s = text::remove_blanks(rt::str(v));
  return L.A_s;
}

void fill_number_strings(Lesson& L) {
  for (float i = 1; i <= 80; ++i) L.T_s(i) = number_text(L, L.T(i));
  for (float i = 1; i <= 40; ++i) L.F_s(i) = number_text(L, L.F(i));
}

void strip_markup(Lesson& L) {
  delete_marker(L, "^");
  delete_marker(L, "ﾝ");
  delete_marker(L, "ﾀ");
  delete_marker(L, "=");
}

}  // namespace shell
