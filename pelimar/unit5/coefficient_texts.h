// The printing edit of a formula problem's number texts: after fill_number_strings, the
// texts in T_s() are rewritten so that joined lines read as written mathematics.
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

// Runs the rows of the edit from 1 to `last_row`, in order; each row tests the number in T(),
// never the text, and edits the text as the rows before it left it:
//   1. T_s(1), then T_s(2): "" when the value is 1, otherwise "-" when it is -1.
//   2. "+" before T_s(2) when T(2) > 0 (so b = 1 gives "+" alone).
//   3. "+" before T_s(3) when T(3) > 0 (the constant keeps its digit: "+1", "-1").
//   4. T_s(4), T_s(5), T_s(6) in parentheses when the value is below 0.
//   5. "+" before T_s(10) (-4ac) when T(10) > 0.
// The even-b pages go on: page ⑨ to row 6, page ⑪ (its rearranged equation) to row 10.
//   6. T_s(16) (k/g, before the root sign) "" when the value is 1.
//   7. T_s(31) (am-b, opening the right side): "" for 1, "-" for -1.
//   8. T_s(34) (b-am), then 9. T_s(33) (am): "" for 1, "-" for -1.
//  10. "+" before T_s(32), T_s(33) and T_s(34) when positive (so 1 gives "+" alone).
// A value of 0 meets no test and keeps its text "0". Run it once per fresh fill: its signs
// and parentheses, applied again, would be doubled.
void format_coefficient_texts(shell::Lesson& L, int last_row = 5);

}  // namespace pelimar
