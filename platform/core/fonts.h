// The two faces every page draws with, found through fontconfig: the Gothic face is
// IPAGothic (monospaced: a one-byte cell is exactly half a double-byte one), the serif face
// Liberation Serif (metric-compatible with Times New Roman). The Cairo faces themselves:
// font_face.h. A build without them (the web's) answers check_fonts() with why it has none.
#pragma once

#include <string>

#include "platform/core/surface.h"

namespace platform {

// A run's hold on the faces: when it ends, every face loaded and fontconfig's own data are
// released, so that a leak check of the run finds nothing left. A program's runner makes
// one before its first drawing (run_window, lesson-replay); when it ends, nothing of Cairo
// may be left (no page image, no window). A face asked for afterwards is loaded anew.
struct FontScope {
  FontScope() = default;
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
  ~FontScope();
};

// Where the baseline sits below the top of a cell, as a share of the cell's height.
double baseline_share(Face face);
// The em's width as a share of a double-byte cell's width.
double em_width_share(Face face);

// The font a text is drawn with: the Gothic face has no bold or italic of its own, so its bold
// is its regular font grown (synthetic, kSyntheticBoldShare in call_geometry.h) and its
// italic is upright; the serif face has a font for each.
struct FontStyle {
  bool bold_font, italic, synthetic_bold;
};
FontStyle font_style(Face face, bool bold, bool italic);

// The faces' families on the site, whose fonts are cut from the desktop's (web/subset_fonts.py):
// named in the root CMakeLists.txt, which hands them to the site's scripts too (web/site_facts.py).
const char* site_family(Face face);

// A box, in ems, that holds the outline of every glyph of the face in each of its styles: x
// from the glyph's origin rightwards, y from the baseline upwards, as the fonts' own bounding
// boxes (the em's width and height as fonts.h's cells scale them). TextInkBound's test
// checks it against every glyph the faces hold.
struct EmBox {
  double left, bottom, right, top;
};
EmBox glyph_bounds(Face face);

// "" when both faces resolve to their fonts and hold every glyph the lessons draw;
// otherwise a message that names the package to install, for a line after "NAME: ".
std::string check_fonts();

}  // namespace platform
