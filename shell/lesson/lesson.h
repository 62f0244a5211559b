// The lesson context: the drawing state (typeset/state.h) and the fields below; one per run
// (start-up) or per test, nothing in C++ globals. Scratch is the routine's own (a local); a
// label or a flag for one call is its argument.
//
// Fields keep their short upper-case names; a string field ends in _s, an array is named
// like its field (T, T_s, F, F_s). The arrays X() and Y() are X_a and Y_a here, because
// the scalars X and Y (the pen) share their names.
#pragma once

#include <string>

#include "platform/core/runtime.h"
#include "typeset/state.h"

namespace shell {

struct Lesson : typeset::State {
  explicit Lesson(platform::Surface& surface) : typeset::State(surface) {}
  // A program may extend its lesson with the fields only its own units read
  // (pelimar/pelimar_lesson.h); its units reach them through a checked cast.
  virtual ~Lesson() = default;

  // Each field: what it holds, and how long it is kept.
  rt::Random RND;  // the one generator, seeded once at start-up; each random problem draws on from where the last left it

  // Arrays, sized once at start-up with these bounds and never resized. The number-strings
  // arrays T, T_s, F, F_s: one step of the calendar page (pelimar unit 1) fills them, a later
  // one draws its cells from them.
  rt::Array<float> T{80};          // numbers whose texts shell::fill_number_strings writes into T_s; the calendar sets none
  rt::Array<std::string> T_s{80};  // their texts; the calendar writes its weekday names over T_s(1..7)
  rt::Array<float> F{40};          // numbers for F_s likewise: the calendar's days
  rt::Array<std::string> F_s{40};  // their texts: the calendar's cells, those without a day emptied
  rt::Array<float> X_a{40};        // a figure's points, x: placed by one step, marked by the later ones
  rt::Array<float> Y_a{40};        // their y

  // Line cursor (shell/pages/page.h, shell/pages/page_steps.h), carried from each text or
  // box of a page to the next.
  float XI0 = 0;  // the label column, set by a page's layout for all its rows
  float XI1 = 0;  // the line start, set for a page or a problem and kept for all its lines
  float XI2 = 0;  // where the last text or box step ended, so that the next one on the line continues there
  float YI1 = 0;  // the current line, moved down by each row that starts a new one
};

}  // namespace shell
