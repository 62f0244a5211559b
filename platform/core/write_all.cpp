/*
 * Loops over write(2), dropping from the front of the view what each call accepted, so the bytes
 * left over also give the count reported through `written`.
 */
#include "platform/core/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

bool write_all(int fd, std::string_view bytes, std::size_t* written) {
  const std::size_t all = bytes.size();
  bool whole = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      whole = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (written) *written = all - bytes.size();
  return whole;
}

}  // namespace platform
