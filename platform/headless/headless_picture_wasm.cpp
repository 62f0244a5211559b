// The web build's headless page keeps no picture (fonts.h: no Cairo, no fonts): a tool refuses
// a picture before a run (check_fonts), and one asked for all the same says why.
#include <stdexcept>

#include "platform/core/fonts.h"
#include "platform/headless/headless.h"

namespace platform {

void Headless::PainterRelease::operator()(Painter*) const {}  // none is ever made

Headless::~Headless() = default;

void Headless::keep_for_picture(const DrawCall&) {}

std::uint32_t Headless::pixel(int, int) const { throw std::runtime_error(check_fonts()); }

std::string Headless::png(std::string& why) const {
  why = check_fonts();
  return {};
}

}  // namespace platform
