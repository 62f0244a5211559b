#include "platform/core/stream_writes.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/core/stream_counts.h"

namespace platform {

namespace {

// The standard output, counted, once counted_standard_output made it; null before.
std::FILE* counted_output = nullptr;

// Its writes: every byte to descriptor 1, counted. A short count tells the stream it failed.
ssize_t write_output_bytes(void*, const char* data, std::size_t size) {
  return write_counted(STDOUT_FILENO, std::string_view(data, size)) ? static_cast<ssize_t>(size) : 0;
}

}  // namespace

std::string write_failure(std::FILE* stream) {
  errno = 0;
  std::string why;
  if (std::fflush(stream) != 0) why = std::strerror(errno);
  // A write that failed while printing: its reason is gone by now.
  else if (std::ferror(stream)) why = "an earlier write to it failed";
  if (why.empty() || stream != counted_output) return why;
  // The counted output keeps the reason of its first failure, and how much reached it.
  if (const int failure = first_failure(STDOUT_FILENO); failure != 0) why = std::strerror(failure);
  return why + reached_the_stream(STDOUT_FILENO);
}

std::FILE* counted_standard_output() {
  if (counted_output) return counted_output;
  std::fflush(stdout);  // what was printed there before goes first
  counted_output = ::fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, write_output_bytes, nullptr, nullptr});
  if (!counted_output) return stdout;  // memory ran out: the process is ending
  // Buffered as stdout is: a line at a time on a terminal.
  std::setvbuf(counted_output, nullptr, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
  return counted_output;
}

void ignore_broken_pipe_signal() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
