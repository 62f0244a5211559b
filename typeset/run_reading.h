// A text run's reading, made by the drawers as they draw it (the page's words,
// platform/core/page_reading.h): the markup drawer's loops tell it each character, root,
// exponent and fraction they draw, so that what is read is what is drawn, with no second parse.
//
// A markup run reads as its words with its formulas in MathML: a fraction as <mfrac>, a root
// ("√" or "!" up to "ﾝ", or to the end of its part or run when left open; "#" over the fraction
// after it) as <msqrt>, a character after "^" or "\" as the exponent (<msup>) of the one before
// it (of a unit or a bracketed group before it, brackets and all), letters <mi>, numbers <mn>, signs and
// brackets <mo> ("*" "/" "@" "-" as × ÷ ± −), a double-byte character inside a formula <mtext>.
// Double-byte characters outside formulas are words and stay text. A stretch between them
// becomes <math> only when it holds a letter (not "cm", a unit), a sign between two terms, a
// fraction, a root or an exponent; otherwise it is text as drawn, as a number in a sentence.
// Text is escaped (& < >). A status line reads as its characters as drawn (full width).
//
// Only a surface that keeps words gets runs (Surface::keeps_words), one for each call of an entry
// drawer (draw_markup_text, draw_typeset_chars, draw_status_text), which hands its reading to the
// steps it draws by (a fraction's parts, a status line's characters). While measuring nothing
// is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/said_run.h"
#include "typeset/state.h"

namespace typeset {

// The height of a run's line (SaidRun::line): a markup text line (as boxed_text.h counts it) and
// a status line's cell.
inline constexpr float kMarkupLineHeight = 44;
inline constexpr float kStatusLineHeight = 16;

class RunReading {
 public:
  enum class Kind { Markup, Status };
  // Opens a run from the pen (X, Y) when `S.P` keeps words and measures nothing; otherwise the
  // reading is idle and every call below does nothing.
  RunReading(State& S, Kind kind);
  ~RunReading();
  RunReading(const RunReading&) = delete;
  RunReading& operator=(const RunReading&) = delete;
  bool active() const { return active_; }

  // A markup character drawn (after "*" "/" "@" are made signs), `exponent` when drawn as one.
  void character(std::string_view ch, bool exponent);
  // A root opened ("√", or the tall one "#" before a fraction), and "ﾝ".
  void open_root(bool tall);
  void close_root();
  // A fraction: its parts, each drawn between part() and the next part() or end_fraction().
  void begin_fraction();
  void part(bool numerator);
  void end_fraction();
  // A status line's character as drawn.
  void shown(std::string_view ch);

  // Ends the run at pen x `end` and hands it to the surface in `colour`.
  void say(float colour, float end);

  struct Node;

 private:
  struct Frame;
  void close_to(std::size_t depth);
  State& S_;
  bool active_ = false;
  Kind kind_;
  float x_ = 0, y_ = 0;
  std::vector<Node> nodes_;
  std::vector<Frame> frames_;
  std::string status_text_;
};

}  // namespace typeset
