// The Cairo faces of the two faces (fonts.h), for what paints with Cairo.
#pragma once

#include <cairo.h>

#include "platform/core/fonts.h"

namespace platform {

// The Cairo face for a face, bold and italic (bold may be synthetic). Never null once
// check_fonts() has passed; each is loaded when first asked for and kept for the run.
cairo_font_face_t* font_face(Face face, bool bold, bool italic);

}  // namespace platform
