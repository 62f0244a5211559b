// Whether this build runs under AddressSanitizer, for the tests whose figures (memory held,
// address space limited) are the sanitizer's own there: they skip, and the build without it
// runs them.
#pragma once

namespace platform::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace platform::testing
