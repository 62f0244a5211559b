#include "platform/core/fonts.h"

namespace platform {

// The Gothic face fills its cell: the em is the cell, the baseline at the face's ascent.
// The serif letters are drawn magnified from a cell well above the line (the italic x, a and
// c of the formulas); they sit on the Gothic baseline with an em of 0.65 of the cell's width.
double baseline_share(Face face) { return face == Face::Serif ? 1.12 : 0.88; }
double em_width_share(Face face) { return face == Face::Serif ? 0.65 : 1.0; }

FontStyle font_style(Face face, bool bold, bool italic) {
  if (face == Face::Gothic) return {.bold_font = false, .italic = false, .synthetic_bold = bold};
  return {.bold_font = bold, .italic = italic, .synthetic_bold = false};
}

const char* site_family(Face face) { return face == Face::Serif ? LESSONS_SERIF_FAMILY : LESSONS_GOTHIC_FAMILY; }

// The fonts' bounding boxes (IPAGothic's; the union of Liberation Serif's four), rounded out
// to a hundredth of the em.
EmBox glyph_bounds(Face face) {
  return face == Face::Serif ? EmBox{-0.19, -0.31, 1.16, 1.01} : EmBox{-0.46, -0.29, 1.01, 0.94};
}

}  // namespace platform
