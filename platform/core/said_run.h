// A text run as the page's reading takes it (page_reading.h): one text the typesetter drew
// (a markup text, a status line, a typed key), with where it lies, its colour, what part it
// plays on the page and its reading. The typesetter hands each run to its surface
// (Surface::said, surface.h) right after the drawing calls that drew it.
#pragma once

#include <string_view>

#include "platform/core/call_geometry.h"
#include "platform/core/draw_call.h"

namespace platform {

// What part a run plays on the page, which the reading says as a sighted reader sees it. The
// shell sets it on the surface around what it draws (RunRole, surface.h), as it sets the font.
enum class Role {
  Body,         // the page's texts, formulas, boxes and answers: the default
  Heading,      // a page's or a menu's title
  MenuItem,     // a menu's items; a line of several circled numbers holds one item each
  Status,       // the status band: prompts, banners, the answer typed, judgements
  FigureLabel,  // a label in a figure (a vertex's letter, a side's length)
};

struct SaidRun {
  // Where it surely shows: the middle of each glyph's cell and of its strokes (inked, below),
  // all its drawing calls together. A fill that holds it hides the run.
  LogicalBox ink;
  // Its line: from the pen at its start to the pen at its end, as tall as a text line. The
  // reading's order groups runs into lines by these.
  LogicalBox line;
  int colour = 0;
  Role role = Role::Body;
  std::string_view text;  // the characters drawn, as plain text ("x^2+1", "√3", "1/2")
  std::string_view html;  // its reading: text, and MathML for a formula, escaped
};

// The part of the page a drawing call surely paints, for a run's ink: of a text, the middle half
// of each shown character's cell across, and from 45 % to 75 % of it down (where a lower-case
// letter, a digit and a double-byte character all have ink: a wipe of the line holds it, and one
// that leaves part of the glyphs showing mostly does not); of a stroke (a line, a box's outline,
// a polyline, a polygon) the middle of the box through its points, of a disc its centre: a
// radical's top or a sign's stroke may reach past the line a wipe takes; nothing for the others.
LogicalBox inked(const DrawCall& call);

}  // namespace platform
