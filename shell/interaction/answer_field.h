// The answer field: the one text input of the lessons, at (kAnswerX, kAnswerY).
//
// The field shows the label "入力" two cells left of kAnswerX and a blinking dot in the next free
// cell, echoes "-", ".", "/" and the digits as full-width glyphs in colour 5 ("." takes no
// cell), empties the whole entry on Backspace, code 12, or any key after a 10th character,
// and ends on Enter, so at most 9 characters are submitted. A fraction whose denominator is
// worth 0 ("1/0", "5/", "/") is refused on Enter: the entry is emptied and reading goes on.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace shell {

// The field's place: the left and the top of the first typed cell.
inline constexpr float kAnswerX = 1056, kAnswerY = 648;

// The answer field, its label included: (kAnswerX - 48, kAnswerY - 8), 240 x 30.
void wipe_answer_field(Lesson& L);

// The typed entry and its dot, the label kept: (kAnswerX, kAnswerY - 8), 192 x 30.
void wipe_answer_entry(Lesson& L);

// Reads one entry, returns its text and wipes the whole field. Leaves Y = kAnswerY;
// X = kAnswerX - 16 when nothing was echoed, else as the last
// echo left it; bold on.
std::string read_answer(Lesson& L);

// The value of `entry`: a text with "/" is the value before the first "/" divided by the
// value after it. "" is 0. A zero denominator is run-time error 11 (read_answer never
// submits one).
float parse_answer(const std::string& entry);

}  // namespace shell
