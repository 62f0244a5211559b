/*
 * Removes a value from a pool in place, by copying the later values over it.
 */
#include "halvoric/unit1/pool_draw.h"

namespace halvoric {

float take_from_pool(rt::Array<float>& pool, int position, int last) {
  const float value = pool(static_cast<float>(position));
  // Position last keeps its old value, so a second draw must stop at last - 1.
  for (int i = position; i < last; ++i) pool(static_cast<float>(i)) = pool(static_cast<float>(i + 1));
  return value;
}

}  // namespace halvoric
