/*
 * Appends a worked answer to the caller's step table: the label row first, then one row per line,
 * placed and coloured by its position in the list.
 */
#include "shell/pages/answer_rows.h"

namespace shell::answers {

void add_answer(std::vector<Step>& rows, std::string_view number, float gap,
                std::initializer_list<std::string_view> lines, float pitch) {
  rows.push_back(label(gap, number));
  float next = 0;  // the first line stands on the label's line
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    // A single line is already the last, so it takes the result colour on the label's line.
    const float colour = it + 1 == lines.end() ? kResultColour : kWorkColour;
    rows.push_back(steps::text_row(steps::xi1(), steps::line(next), colour, *it));
    next = pitch;
  }
}

}  // namespace shell::answers
