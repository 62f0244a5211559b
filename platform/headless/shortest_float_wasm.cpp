// The web build's C++ library has no std::to_chars for floats.
#include "platform/headless/shortest_float.h"

namespace platform {

std::string shortest_float(float v) { return shortest_float_by_search(v); }

}  // namespace platform
