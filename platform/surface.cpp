#include "platform/surface.h"

namespace platform {

void Surface::set_font_name(std::string_view name) {
  face_ = name == "Times New Roman" ? Face::Serif : Face::Gothic;
}

}  // namespace platform
