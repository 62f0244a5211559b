// The page's words, kept as the page keeps its drawing, for a screen reader: the headless
// page's reading (lesson-replay --reading) and the browser's (platform/web/web_page.h) keep
// one. It takes every drawing call and every text run (said_run.h) in the order drawn:
//
//   - a clear, or a fill that covers the whole page (covers_page), drops every run;
//   - a fill within reach whose opaque box (fill_box, call_geometry.h) holds a run's ink
//     (edges shared or not, or reaching past the page's edge there) drops that run, as the
//     calls a page shows drop what a fill hides (resize_log.h); a fill that holds none leaves
//     it, however much of it the fill covers;
//   - a run drawn again with the same ink and the same text drops the earlier one: a text
//     drawn again, or erased by drawing it in the page colour;
//   - a run in the colour it lies on is not kept: the fill kept last that holds its ink, else
//     the page colour (kPageColour). Text drawn in the colour under it is unseen, as a page
//     hides a text until a later step shows it. White text on a menu's coloured fill is seen.
//
// The fills it keeps, to know what a run lies on, drop as runs do, and a fill in the page
// colour that meets no fill kept is not kept, so that what is kept stays in proportion to
// what the page shows however many steps a page takes.
//
// The page's reading (page_html) is the runs kept in the order a sighted student reads them:
// runs whose lines (SaidRun::line) overlap by more than half the lower one's height make one
// line, lines from the top, runs of a line from the left; where the page's text stands in two
// columns, the left one before the right (in_columns, page_reading.cpp, says how they are
// found). Each line's runs of one role make a block, the body going on from a title the title's:
// a heading <h2>, the body and the status band <p>, menu items <li> in one <ul> as long as
// items follow items (a run holding several circled numbers is one item each); the figure
// labels are gathered into one <figure> after the last line that holds one (a figure beside
// the text is read after it), named by their texts (aria-label), each line of them a <p>. All
// of it is in one <div lang="ja">, a block a line.
//
// A step's words (said) are the runs kept since the step began (next_step) that are still on
// the page, in the order drawn, headings first: what a screen reader announces after a key. A
// run the page showed as the step began, drawn again as it was (a figure drawn anew after its
// wipe), is no new word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/call_geometry.h"
#include "platform/core/draw_call.h"
#include "platform/core/said_run.h"

namespace platform {

class PageReading {
 public:
  void take(const DrawCall& call);
  void take(const SaidRun& run);
  // A key was waited for: the runs kept from now on are the next step's words.
  void next_step();

  // The page's reading, one block a line, each line ending in '\n'.
  std::string page_html() const;
  // The step's words: each run's reading, in the order they were drawn, headings first.
  std::vector<std::string> said() const;
  // Counts every change of the runs kept, so that a caller makes the reading anew only when
  // it changed.
  std::uint64_t revision() const { return revision_; }
  std::size_t runs() const { return runs_.size(); }
  std::size_t fills() const { return fills_.size(); }

 private:
  struct Run {
    LogicalBox ink, line;
    int colour = 0;
    Role role = Role::Body;
    std::string text, html;
    std::uint64_t drawn = 0;  // the how-manyeth run kept
  };
  struct Fill {
    LogicalBox box;
    int colour = 0;
  };
  void drop_all();
  std::vector<Run> runs_;
  std::vector<Run> shown_;  // the runs kept as the step began
  std::vector<Fill> fills_;
  std::uint64_t drawn_ = 0;
  std::uint64_t step_start_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
