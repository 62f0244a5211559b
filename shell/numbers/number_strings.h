// Texts of a problem's numbers.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace shell {

// The text of `v` without blanks ("3", "-7", "18").
std::string number_text(float v);

// T_s(i) = the text of T(i) without blanks for i = 1..80, then F_s(i) from F(i) for
// i = 1..40 ("12", "-7", "0"). Element 0 of each array is left alone.
void fill_number_strings(Lesson& L);

}  // namespace shell
