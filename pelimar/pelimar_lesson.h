// Pelimar's lesson context: the shared one (shell/lesson/lesson.h) and the fields that only this
// program's units read. run_pelimar makes one per run; a test of a page that reads them
// makes one too (pelimar/testing/test_pages.h does for run_page).
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

struct PelimarLesson : shell::Lesson {
  using shell::Lesson::Lesson;

  // The row the unit 2 drills drew last, for their repeat guard. It lives for the whole run,
  // so that a drill's first problem is checked against the last row of the drill before it.
  // W and R: pelimar/unit2/drills (guard_drill_row).
  float MAESU = 0;
};

// The Pelimar lesson that `L` is. Throws std::bad_cast for a lesson that run_pelimar did not
// make, so a test that hands a unit a plain shell::Lesson fails at once.
inline PelimarLesson& pelimar_lesson(shell::Lesson& L) { return dynamic_cast<PelimarLesson&>(L); }

}  // namespace pelimar
