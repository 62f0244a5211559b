// For tests: what a failed write to a stream the program was handed adds to the system's
// reason, the bytes that reached the stream counted: " (2,359,291 bytes of it reached the
// stream and stay there)".
#pragma once

#include <cstddef>
#include <string>

namespace platform::testing {

inline std::string reached_the_stream(std::size_t n) {
  if (n == 0) return " (none of it reached the stream)";
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return " (" + digits + (n == 1 ? " byte" : " bytes") + " of it reached the stream and stay there)";
}

}  // namespace platform::testing
