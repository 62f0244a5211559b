/*
 * Tells which calls hide the whole page, and picks a face by exact font name.
 */
#include "platform/surface.h"

#include <algorithm>

namespace platform {

bool covers_page(const DrawCall& c) {
  if (c.op == DrawCall::Op::Clear) return true;
  if (c.op != DrawCall::Op::Fill) return false;
  // The far corner's pixel is painted too, so x from 0 to 1365 covers all 1366 columns.
  return std::min(c.x1, c.x2) <= 0 && std::min(c.y1, c.y2) <= 0 && std::max(c.x1, c.x2) + 1 >= kLogicalWidth &&
         std::max(c.y1, c.y2) + 1 >= kLogicalHeight;
}

void Surface::set_font_name(std::string_view name) {
  face_ = name == "Times New Roman" ? Face::Serif : Face::Gothic;
}

}  // namespace platform
