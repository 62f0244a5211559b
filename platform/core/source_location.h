// Where a run-time error was raised: std::source_location, or a stand-in carrying the line
// alone where the C++ library has none for this compiler (libstdc++ 12 with clang 14).
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace rt {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// __builtin_LINE() in a default argument is the line of the call that used the default,
// also when the default is itself a default argument of the failing call.
class SourceLocation {
 public:
  static constexpr SourceLocation current(unsigned line = __builtin_LINE()) noexcept { return SourceLocation(line); }
  constexpr SourceLocation() noexcept = default;
  constexpr unsigned line() const noexcept { return line_; }

 private:
  constexpr explicit SourceLocation(unsigned line) noexcept : line_(line) {}
  unsigned line_ = 0;
};
#endif

}  // namespace rt
