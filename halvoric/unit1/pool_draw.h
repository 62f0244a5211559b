// A pool draw: a value taken from a numbered pool is removed from it, so that a second draw
// from the positions left always gives another value.
#pragma once

#include "platform/core/runtime.h"

namespace halvoric {

// Takes the element at `position` (1..last) out of pool(1..last): every later element
// moves down one place (nothing moves when the last one was taken). Returns the value.
float take_from_pool(rt::Array<float>& pool, int position, int last);

}  // namespace halvoric
