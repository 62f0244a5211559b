// The page's sixteen colours, which every drawing call names by index.
#pragma once

#include <cstdint>

namespace platform {

// The page's palette, 0xRRGGBB for the indices 0..15 (out-of-range indices wrap).
std::uint32_t palette_rgb(int index);

}  // namespace platform
