// The lesson context: the platform handles and every field that several files share or that
// more than one folder reads; one per run (start-up) or per test, nothing in C++ globals.
// Scratch is the routine's own (a local, an argument or its file's own struct).
//
// Fields keep their short upper-case names; a string field ends in _s, an array is named
// like its field (T, T_s, F, F_s). The arrays X() and Y() are X_a and Y_a here, because
// the scalars X and Y (the text position) share their names.
#pragma once

#include <string>

#include "platform/core/runtime.h"
#include "typeset/state.h"

namespace shell {

struct Lesson : typeset::State {
  explicit Lesson(platform::Surface& surface) : typeset::State(surface) {}
  // A program may extend its lesson with the fields only its own units read
  // (volume1/pelimar_lesson.h); its units reach them through a checked cast.
  virtual ~Lesson() = default;

  // Each field: what it holds; who writes it (W) and who reads it (R), each a lesson folder
  // or a routine, as in typeset/state.h.
  rt::Random RND;  // the one generator. Seeded by start-up; drawn from by the drills' random problems

  // Arrays, sized once at start-up with these bounds and never resized.
  rt::Array<float> T{80};  // a problem's numbers. W: volume1, volume2; R: fill_number_strings, volume1, volume2
  rt::Array<std::string> T_s{80};  // their texts. W: fill_number_strings, volume1, volume2, animate_moving_points; R: volume1, volume2, animate_moving_points
  rt::Array<float> F{40};  // more numbers. W: volume1, compose_expand_example; R: fill_number_strings, volume1, compose_expand_example, edit_number_texts
  rt::Array<std::string> F_s{40};  // their texts. W: fill_number_strings, fill_calendar_data, edit_number_texts; R: volume1, compose_expand_example, edit_number_texts
  rt::Array<float> X_a{40};  // a figure's points, x, kept from the step that places them to the steps that mark them. W: volume1, applications; R: dotted_arc_between, double_arrow_between, volume1, applications
  rt::Array<float> Y_a{40};  // their y. W: volume1, applications; R: dotted_arc_between, double_arrow_between, volume1, applications

  // Line cursor (shell/pages/page.h, shell/pages/page_steps.h).
  float XI0 = 0;  // the label column. W: run_steps, open_right_column, applications; R: resolve_x, number_box, open_right_column, applications
  float XI1 = 0;  // the line start. W: shell, volume1, volume2, applications; R: shell, volume1, volume2, review_header
  float XI2 = 0;  // where the last text or box ended. W: text_step, boxed_step_by, fill_blank, start_box_row, word_box; R: resolve_x, run_text, volume1, volume2, applications
  float YI1 = 0;  // the current line. W: shell, volume1, volume2, applications; R: shell, volume1, volume2, applications
  // Saved places: where a later step fills a box or continues a line; saved_x and saved_y
  // hand them to the step rows that save (.saving) and read (xj, yj) them.
  float XJ1 = 0;  // 1st, x. W: saved_x; R: saved_x, open_right_column, go_to_second_column
  float YJ1 = 0;  // 1st, y. W: saved_y; R: saved_y, open_right_column, collapse_working, go_to_second_column
  float XJ2 = 0;  // 2nd, x. W: saved_x; R: saved_x
  float YJ2 = 0;  // 2nd, y. W: saved_y; R: saved_y
  float XJ3 = 0;  // 3rd, x. W: saved_x; R: saved_x
  float YJ3 = 0;  // 3rd, y. W: saved_y; R: saved_y
  float XJ4 = 0;  // 4th, x. W: saved_x; R: saved_x
  float YJ4 = 0;  // 4th, y. W: saved_y; R: saved_y
};

}  // namespace shell
