#include "platform/core/stream_writes.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

std::string write_failure(std::FILE* stream) {
  errno = 0;
  if (std::fflush(stream) != 0) return std::strerror(errno);
  // A write that failed while printing: its reason is gone by now.
  return std::ferror(stream) ? "an earlier write to it failed" : "";
}

void ignore_broken_pipe_signal() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
