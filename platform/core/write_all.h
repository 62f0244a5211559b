// The one write a process may still make from a signal handler or X's failure handlers:
// apart from the tools' files (platform/files) so that a program links it without them.
#pragma once

#include <string_view>

namespace platform {

// Writes every byte of `bytes` to `fd`, again after an interruption; false, with errno set,
// when a write fails. Only write(2): safe where a process ends from a signal or X's handlers.
bool write_all(int fd, std::string_view bytes);

}  // namespace platform
