/*
 * Writes the float through std::to_chars into a stack buffer longer than any shortest float text.
 */
#include "platform/headless/shortest_float.h"

#include <charconv>

namespace platform {

std::string shortest_float(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

}  // namespace platform
