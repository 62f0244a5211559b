/*
 * Gathers changed areas into at most 16 rectangles, merging on insertion so that take() only has
 * to hand the list over.
 */
#include "platform/window/damage_list.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t kMaxDamageRects = 16;
constexpr int kMergeGap = 8;  // rectangles this close are sent as one

bool near(const DeviceRect& a, const DeviceRect& b) {
  // Both axes must pass: spans ending at 10 and starting at 18 are near, at 19 not.
  return a.x0 <= b.x1 + kMergeGap && b.x0 <= a.x1 + kMergeGap && a.y0 <= b.y1 + kMergeGap &&
         b.y0 <= a.y1 + kMergeGap;
}

}  // namespace

void DamageList::add(DeviceRect r) {
  if (r.empty()) return;
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (near(*it, r)) {
        r = unite(r, *it);
        rects_.erase(it);
        merged = true;
        // The erase invalidated the iterator, and the grown r may now reach rectangles already
        // passed, so the scan starts over.
        break;
      }
    }
  }
  rects_.push_back(r);
  while (rects_.size() > kMaxDamageRects) {
    std::size_t bi = 0, bj = 1;
    long best = -1;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        long extra = unite(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    }
    rects_[bi] = unite(rects_[bi], rects_[bj]);
    // bj is above bi, so this erase leaves the union in place.
    rects_.erase(rects_.begin() + static_cast<long>(bj));
  }
}

std::vector<DeviceRect> DamageList::take() {
  std::vector<DeviceRect> out;
  out.swap(rects_);
  return out;
}

}  // namespace platform
