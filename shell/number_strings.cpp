#include "shell/number_strings.h"

#include "platform/text.h"

namespace shell {

namespace {

// Element I of `numbers` as text, through A_s, with its blanks removed.
void fill_element(Lesson& L, rt::Array<float>& numbers, rt::Array<std::string>& texts) {
  texts(L.I) = number_text(L, numbers(L.I));
}

// Deletes every `marker` (one byte) from A_s.
void delete_marker(Lesson& L, std::string_view marker) {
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
  for (L.I = 1; L.I <= 80; ++L.I) fill_element(L, L.T, L.T_s);
  for (L.I = 1; L.I <= 40; ++L.I) fill_element(L, L.F, L.F_s);
}

void strip_markup(Lesson& L) {
  delete_marker(L, "^");
  delete_marker(L, "ﾝ");
  delete_marker(L, "ﾀ");
  delete_marker(L, "=");
}

}  // namespace shell
