/*
 * Appends one problem's rows to a step table, leaving the rows already there in place.
 */
#include "applications/review_rows.h"

namespace applications {

using namespace shell::steps;

void add_problem(std::vector<Step>& rows, std::string_view number, float pitch,
                 std::initializer_list<std::string_view> lines) {
  rows.push_back(text_row(xi0(), line(pitch), 3, number));
  float next = 0;  // the first line stands on the number's line
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    // A problem with a single line gets the solution's colour at once.
    const float colour = it + 1 == lines.end() ? 5 : 0;
    rows.push_back(text_row(xi1(), line(next), colour, *it));
    next = 50;
  }
}

}  // namespace applications
