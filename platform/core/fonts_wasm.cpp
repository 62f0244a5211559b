// The web build's fonts (fonts.h): its pages are painted by the browser, with the fonts the
// site serves, and nothing here paints a picture with Cairo.
#include "platform/core/fonts.h"

namespace platform {

FontScope::~FontScope() = default;

std::string check_fonts() {
  return "this build paints no pictures: the desktop build's lesson-replay writes the PNG";
}

}  // namespace platform
