#include "platform/core/palette.h"

namespace platform {

std::uint32_t palette_rgb(int index) {
  // Chosen so that every pairing the pages use reads well: text 9 on banner fills 4 and 12,
  // items 13 and 15 on the menu frame 10, text 5 on fill 13, figure fills 11 to 14 pale.
  static constexpr std::uint32_t kPalette[16] = {
      0x000000,  // 0 body text
      0x1A3C9E,  // 1 blue
      0x1E7B32,  // 2 green
      0xC8102E,  // 3 emphasis: red
      0x1F3F8F,  // 4 banner fill: deep blue
      0x0046D5,  // 5 answers and echo: bright blue
      0x8A5A00,  // 6 brown
      0x3E9E92,  // 7 notes, and a figure fill under black text: teal
      0x7F7F7F,  // 8 grey
      0xFFF59D,  // 9 banner text: pale yellow
      0x1D5E4A,  // 10 menu frame: deep green
      0xFFF3C4,  // 11 figure fill: cream
      0x8E1B5C,  // 12 banner fill: deep magenta
      0xC9ECFA,  // 13 pale sky (menu items, borders, fills)
      0x9CD69A,  // 14 figure fill and graph-paper lines: light green
      0xFFFFFF,  // 15 page
  };
  return kPalette[((index % 16) + 16) % 16];
}

}  // namespace platform
