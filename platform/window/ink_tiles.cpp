/*
 * Keeps one byte per tile, row by row; reset sizes the grid and must precede marking.
 */
#include "platform/window/ink_tiles.h"

namespace platform {

void InkTiles::reset(int width, int height) {
  columns_ = (width + kTile - 1) / kTile;
  rows_ = (height + kTile - 1) / kTile;
  ink_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void InkTiles::mark(const DeviceRect& r) {
  if (r.empty()) return;
  // x1 is exclusive, so 64 still ends in column 0.
  for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
    for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) ink_[index(tx, ty)] = 1;
}

}  // namespace platform
