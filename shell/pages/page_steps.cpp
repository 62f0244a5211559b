/*
 * Plays a step table row by row against a Lesson. run_steps starts an empty Run, and run_rows
 * switches on each row's kind; text and box rows first turn their places into numbers from the
 * line cursor or the Run, then draw through the page.h steps. The order of rows matters, since a
 * place can depend on what earlier rows left behind.
 */
#include "shell/pages/page_steps.h"

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"

namespace shell::steps {

namespace {

// The boxes a table run keeps for its later rows: top-left corners by their k (1..kKeptBoxes).
struct KeptBoxes {
  struct Corner {
    float x = 0, y = 0;
  };
  // Entry 0 is spare so that k indexes directly: k = 9 needs ten entries.
  Corner corners[kKeptBoxes + 1]{};

  Corner& operator[](int k) {
    if (k < 1 || k > kKeptBoxes) rt::fail(rt::kSubscript);
    return corners[k];
  }
};

// What one run of a table keeps from row to row, nested tables included.
struct Run {
  KeptBoxes kept;
  SavedPlaces saved;
};

// Works a place out when its row runs, not when the table is built: after layout(30, 66, 30),
// xi1(10) gives 76. A Line place has no x of its own, so its value is taken as a plain number.
float resolve_x(const Lesson& L, Run& run, const Place& p) {
  switch (p.from) {
    case Place::From::XI0: return L.XI0 + p.value;
    case Place::From::XI1: return L.XI1 + p.value;
    case Place::From::TextEnd: return L.XI2 + p.value;
    case Place::From::Saved: return run.saved[p.slot].x;
    case Place::From::KeptBox: return run.kept[p.slot].x;
    case Place::From::Line:
    case Place::From::Number: break;
  }
  return p.value;
}

float resolve_y(const Lesson& L, Run& run, const Place& p) {
  switch (p.from) {
    case Place::From::Line: return L.YI1 + p.value;
    case Place::From::Saved: return run.saved[p.slot].y;
    case Place::From::KeptBox: return run.kept[p.slot].y;
    case Place::From::XI0:
    case Place::From::XI1:
    case Place::From::TextEnd:
    case Place::From::Number: break;
  }
  return p.value;
}

void run_text(Lesson& L, Run& run, const Step& s) {
  const float x = resolve_x(L, run, s.x);
  const float y = resolve_y(L, run, s.y);
  if (s.cursor_kept) {
    text_step_cursor_kept(L, x, y, s.colour, s.text);
  } else {
    text_step(L, x, y, s.colour, s.text);
  }
  if (s.save != 0) run.saved[s.save] = {.x = L.XI2 + s.save_dx, .y = L.YI1};
}

void run_box(Lesson& L, Run& run, const Step& s) {
  const float x = resolve_x(L, run, s.x);
  const float y = resolve_y(L, run, s.y);
  if (s.keep != 0) run.kept[s.keep] = {.x = x, .y = y};
  answer_box(L, x, y, s.size.w, s.size.h, s.text);
}

void run_rows(Lesson& L, Run& run, std::span<const Step> rows) {
  for (const Step& s : rows) {
    switch (s.kind) {
      case Step::Kind::Text: run_text(L, run, s); break;
      case Step::Kind::Box: run_box(L, run, s); break;
      case Step::Kind::KeyWait: wait_for_key(L); break;
      case Step::Kind::Wipe: wipe_area(L, s.area.x, s.area.y, s.area.w, s.area.h); break;
      case Step::Kind::PenWidth: L.P.set_pen_width(s.pen); break;
      case Step::Kind::Layout:
        if (s.columns.sets_xi0) L.XI0 = s.columns.xi0;
        L.XI1 = s.columns.xi1;
        L.YI1 = s.columns.yi1;
        break;
      case Step::Kind::Action:
        if (s.saved_action != nullptr) {
          s.saved_action(L, run.saved);
        } else {
          s.action(L);
        }
        break;
      // Recursing with the same Run, where run_steps would start a new one, lets outer and nested
      // rows see each other's places.
      case Step::Kind::Nested: run_rows(L, run, {s.nested, s.nested_rows}); break;
    }
  }
}

}  // namespace

SavedPlace& SavedPlaces::operator[](int k) {
  if (k < 1 || k > kSavedPlaces) rt::fail(rt::kSubscript);
  return places[k];
}

const SavedPlace& SavedPlaces::operator[](int k) const {
  if (k < 1 || k > kSavedPlaces) rt::fail(rt::kSubscript);
  return places[k];
}

void run_steps(Lesson& L, std::span<const Step> rows) {
  Run run;
  run_rows(L, run, rows);
}

}  // namespace shell::steps
