// The one write a process may still make from a signal handler or X's failure handlers:
// apart from the tools' files (platform/files) so that a program links it without them.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Writes every byte of `bytes` to `fd`, again after an interruption; false, with errno set,
// when a write fails. Only write(2): safe where a process ends from a signal or X's handlers.
// `written`, where given, is how many bytes were written, all or those before the failure.
bool write_all(int fd, std::string_view bytes, std::size_t* written = nullptr);

}  // namespace platform
