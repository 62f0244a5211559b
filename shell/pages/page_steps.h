// Fixed pages written as step tables: one row per text, wipe, key wait or action, run from
// top to bottom along the line cursor (shell/pages/page.h).
//
//   constexpr Step kPage[] = {
//       wipe_window(), cursor(44, 30),
//       text_row(xi1(), at(30), 0, "課1 ..."),
//       text_row(xi1(), line(60), 0, "①..."),
//       key_wait(),
//       text_row(after_text(), line(), 3, "答"),
//   };
//   run_steps(L, kPage);
//
// x of a row: at(n) a number, xi0(d) / xi1(d) an offset from XI0 / XI1, after_text(d) from
// XI2 (where the last text ended), xj(k) the run's saved place k. y: at(n), line(d) an offset
// from YI1, yj(k) the saved place k. The rows between two key waits appear together. A text row
// with .saving(k, dx) (k 1..kSavedPlaces) saves where it ended for the later rows and actions of
// the same run_steps. An answer box row kept with .keeping(k) (k 1..kKeptBoxes) leaves its
// top-left to the later rows of the same run_steps, where kept_box(k, ...) draws it again with
// its value. A nested table (nested_steps) is a stretch of the run: it shares both.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "shell/lesson/lesson.h"
#include "shell/lesson/wipes.h"

namespace shell::steps {

// How many boxes one run of a table can keep (.keeping(1) to .keeping(kKeptBoxes)).
inline constexpr int kKeptBoxes = 9;

// How many places one run of a table can save (.saving(1, dx) to .saving(kSavedPlaces, dx)).
inline constexpr int kSavedPlaces = 4;

// A place a text row saved: (where it ended + dx, its line).
struct SavedPlace {
  float x = 0, y = 0;
};

// The places a table run saves for its later rows and actions, by their k (1..kSavedPlaces).
// A place not saved yet in the run is (0, 0).
struct SavedPlaces {
  SavedPlace places[kSavedPlaces + 1]{};

  SavedPlace& operator[](int k);
  const SavedPlace& operator[](int k) const;
};

struct Place {
  enum class From { Number, XI0, XI1, TextEnd, Line, Saved, KeptBox } from = From::Number;
  float value = 0;  // the number, or the offset
  int slot = 0;     // the saved place's k, or the kept box's
};

constexpr Place at(float v) { return {Place::From::Number, v, 0}; }
constexpr Place xi0(float d = 0) { return {Place::From::XI0, d, 0}; }
constexpr Place xi1(float d = 0) { return {Place::From::XI1, d, 0}; }
constexpr Place after_text(float d = 0) { return {Place::From::TextEnd, d, 0}; }
constexpr Place line(float d = 0) { return {Place::From::Line, d, 0}; }
constexpr Place xj(int k) { return {Place::From::Saved, 0, k}; }
constexpr Place yj(int k) { return {Place::From::Saved, 0, k}; }

namespace detail {
template <class T>
constexpr const T& passed(const T* p) {
  return *p;
}
template <class T>
constexpr T passed(T v) {
  return v;
}
}  // namespace detail

struct Step {
  enum class Kind { Text, Box, KeyWait, Wipe, PenWidth, Layout, Action, Nested } kind = Kind::Text;
  Place x{}, y{};
  float colour = 0;
  std::string_view text{};
  bool cursor_kept = false;  // the row leaves XI2 and YI1 as they were
  int save = 0;              // after the row: the run's saved place `save` = (end + save_dx, line)
  float save_dx = 0;
  int keep = 0;              // after a box row: kept box `keep` = the box's top-left
  struct Area {
    float x = 0, y = 0, w = 0, h = 0;
  };
  struct Size {
    float w = 0, h = 0;
  };
  struct Columns {
    float xi0 = 0, xi1 = 0, yi1 = 0;
    bool sets_xi0 = false;  // a cursor row leaves XI0 as it is
  };
  Area area{};        // a wipe: the rectangle painted in the page colour
  Size size{};        // a box row: the box's width and height
  Columns columns{};  // a layout or cursor row: the line cursor's columns and line
  int pen = 0;        // a pen row: the width
  void (*action)(Lesson&) = nullptr;
  void (*saved_action)(Lesson&, const SavedPlaces&) = nullptr;  // an action reading saved places
  const Step* nested = nullptr;  // a nested table: its rows
  std::size_t nested_rows = 0;

  // This text row keeps the line cursor where the row before left it.
  constexpr Step kept() const {
    Step s = *this;
    s.cursor_kept = true;
    return s;
  }
  // After this text row, saves (end + dx, line) as the run's saved place k.
  constexpr Step saving(int k, float dx) const {
    Step s = *this;
    s.save = k;
    s.save_dx = dx;
    return s;
  }
  // After this box row, keeps the box's place as kept box k for kept_box(k, ...).
  constexpr Step keeping(int k) const {
    Step s = *this;
    s.keep = k;
    return s;
  }
};

// Draws `t` (formula markup) at (x, y) in `colour`; the line cursor follows it.
constexpr Step text_row(Place x, Place y, float colour, std::string_view t) {
  Step s;
  s.x = x;
  s.y = y;
  s.colour = colour;
  s.text = t;
  return s;
}

// An answer box (shell/pages/page.h) w x h on the text line at (x, y), holding `t`; the line
// cursor moves to its right edge.
constexpr Step box_row(Place x, Place y, float w, float h, std::string_view t) {
  Step s;
  s.kind = Step::Kind::Box;
  s.x = x;
  s.y = y;
  s.size = {w, h};
  s.text = t;
  return s;
}

// The box kept as k earlier in the same run drawn again at its place with the text `t`: the
// new box covers what the old one held.
constexpr Step kept_box(int k, float w, float h, std::string_view t) {
  return box_row({Place::From::KeptBox, 0, k}, {Place::From::KeptBox, 0, k}, w, h, t);
}

// wait_for_key: ends a step of the page.
constexpr Step key_wait() {
  Step s;
  s.kind = Step::Kind::KeyWait;
  return s;
}

// A filled box in the page colour, (x, y), w x h, as shell's wipe_area: for an area that
// only one page wipes.
constexpr Step wipe(float x, float y, float w, float h) {
  Step s;
  s.kind = Step::Kind::Wipe;
  s.area = {x, y, w, h};
  return s;
}

// The page wipe, as shell's wipe_page: from (0, 0), w x h.
constexpr Step wipe_page(float w, float h) { return wipe(0, 0, w, h); }
constexpr Step wipe_page(WipeArea a) { return wipe_page(a.w, a.h); }

// The whole page and past it, as shell's wipe_window.
constexpr Step wipe_window() { return wipe_page(kBeyondPageWidth, kBeyondPageHeight); }

// Sets the pen width and leaves it in force for everything drawn later.
constexpr Step pen_width(int w) {
  Step s;
  s.kind = Step::Kind::PenWidth;
  s.pen = w;
  return s;
}

// Moves the line cursor: XI1 = xi1, YI1 = yi1.
constexpr Step cursor(float xi1_value, float yi1_value) {
  Step s;
  s.kind = Step::Kind::Layout;
  s.columns = {.xi1 = xi1_value, .yi1 = yi1_value};
  return s;
}

// Sets the label column as well: XI0, XI1, YI1.
constexpr Step layout(float xi0_value, float xi1_value, float yi1_value) {
  Step s = cursor(xi1_value, yi1_value);
  s.columns.xi0 = xi0_value;
  s.columns.sets_xi0 = true;
  return s;
}

// Runs a routine of the page (a figure, its data) at this point.
constexpr Step action(void (*f)(Lesson&)) {
  Step s;
  s.kind = Step::Kind::Action;
  s.action = f;
  return s;
}

// Runs f(L, saved) at this point, with the places the run has saved so far: a routine of the
// page that goes on from a saved place.
constexpr Step action(void (*f)(Lesson&, const SavedPlaces&)) {
  Step s;
  s.kind = Step::Kind::Action;
  s.saved_action = f;
  return s;
}

// Runs f(L, args...) at this point: the step carries the arguments, so a page needs no
// wrapper of its own. An argument given as a pointer to a constant is passed as what it
// points to: action<dimension_arc, &kSheetLeft>() calls dimension_arc(L, kSheetLeft). (Point
// to a whole constant: clang 14 takes no array element as a template argument.)
template <auto f, auto... args>
constexpr Step action() {
  return action([](Lesson& L) { f(L, detail::passed(args)...); });
}

// Runs the rows in order.
void run_steps(Lesson& L, std::span<const Step> rows);

// Runs the table `rows` points to at this point: a stretch of a page kept as a table of its
// own, nested_steps<&kWorking>(). Its rows belong to the same run: they read and save the
// run's saved places and kept boxes.
template <auto rows>
constexpr Step nested_steps() {
  Step s;
  s.kind = Step::Kind::Nested;
  s.nested = std::data(*rows);
  s.nested_rows = std::size(*rows);
  return s;
}

}  // namespace shell::steps
