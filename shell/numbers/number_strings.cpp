/*
 * Writes numbers as text without blanks, the array fill passing each element through number_text,
 * so a zero becomes "0" and not an empty string.
 */
#include "shell/numbers/number_strings.h"

#include "platform/core/text.h"

namespace shell {

std::string number_text(float v) { return text::remove_blanks(rt::str(v)); }

void fill_number_strings(Lesson& L) {
  for (float i = 1; i <= 80; ++i) L.T_s(i) = number_text(L.T(i));
  for (float i = 1; i <= 40; ++i) L.F_s(i) = number_text(L.F(i));
}

}  // namespace shell
