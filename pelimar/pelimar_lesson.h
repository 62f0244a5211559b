// Pelimar's lesson context: the shared one (shell/lesson/lesson.h) and the fields that only this
// program's units read. run_pelimar makes one per run; a test of a page that reads them
// makes one too (pelimar/testing/test_pages.h does for run_page).
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

struct PelimarLesson : shell::Lesson {
  using shell::Lesson::Lesson;

  // Each field: what it holds, and how long it is kept.
  // The unit 2 drills' repeat guard: written and read by pelimar/unit2/drills (guard_drill_row).
  float MAESU = 0;  // the row the unit 2 drills drew last, kept for the whole run: the next drill's first row is checked against it
};

// The Pelimar lesson that `L` is. Throws std::bad_cast for a lesson that run_pelimar did not
// make, so a test that hands a unit a plain shell::Lesson fails at once.
inline PelimarLesson& pelimar_lesson(shell::Lesson& L) { return dynamic_cast<PelimarLesson&>(L); }

}  // namespace pelimar
