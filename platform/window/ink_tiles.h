// Which 64-pixel tiles of the window's image may hold anything but the page colour. A wipe
// in the page colour need only paint those tiles, and only they change.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/device_rect.h"

namespace platform {

class InkTiles {
 public:
  static constexpr int kTile = 64;  // side of a tile, device pixels

  // All clean, for an image of `width` x `height` device pixels.
  void reset(int width, int height);
  // Every tile `r` touches may now hold ink.
  void mark(const DeviceRect& r);
  // The tile at column tx, row ty, and the device pixels it covers.
  bool inked(int tx, int ty) const { return ink_[index(tx, ty)] != 0; }
  void set_clean(int tx, int ty) { ink_[index(tx, ty)] = 0; }
  static DeviceRect tile(int tx, int ty) { return {tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile}; }
  // Calls f(tx, ty, tile) for each inked tile that `r` meets.
  template <class F>
  void for_each_inked(const DeviceRect& r, F f) const {
    if (r.empty()) return;
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
      for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx)
        if (inked(tx, ty)) f(tx, ty, tile(tx, ty));
  }
  // Cleans every inked tile, handing each run of them side by side in a row to `f` as one
  // rectangle.
  template <class F>
  void clean_runs(F f) {
    for (int ty = 0; ty < rows_; ++ty) {
      for (int tx = 0; tx < columns_;) {
        if (!inked(tx, ty)) {
          ++tx;
          continue;
        }
        const int from = tx;
        for (; tx < columns_ && inked(tx, ty); ++tx) set_clean(tx, ty);
        f(DeviceRect{from * kTile, ty * kTile, tx * kTile, (ty + 1) * kTile});
      }
    }
  }

 private:
  std::size_t index(int tx, int ty) const { return static_cast<std::size_t>(ty) * columns_ + tx; }
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> ink_;
};

}  // namespace platform
