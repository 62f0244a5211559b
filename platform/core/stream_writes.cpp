#include "platform/core/stream_writes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <csignal>
#include <cstring>
#include <mutex>

#include "platform/core/write_all.h"

namespace platform {

namespace {

// One stream's count: the file it leads to (taken: false for a slot not taken yet), the bytes
// that reached it, and the errno of its first failed write (0 while none failed).
struct Count {
  bool taken = false;
  dev_t dev = 0;
  ino_t ino = 0;
  std::atomic<std::size_t> reached{0};
  std::atomic<int> failure{0};
};
Count counts[64];
std::mutex counts_taken;  // guards taking a slot, for a program that writes from several threads

// The count of the stream `fd` leads to, taken the first time it is asked for: one for every
// descriptor onto the same file (a copy made with `3>&1`, another open with `3>>out`). A
// descriptor whose file the system does not tell (node's own streams under WebAssembly, whose
// fstat fails) is a stream of its own. Null when all are taken.
Count* count_of(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    st.st_dev = static_cast<dev_t>(-1);
    st.st_ino = static_cast<ino_t>(fd);
  }
  const std::lock_guard lock(counts_taken);
  for (Count& c : counts) {
    if (c.taken && c.dev == st.st_dev && c.ino == st.st_ino) return &c;
    if (!c.taken) {
      c.taken = true;
      c.dev = st.st_dev;
      c.ino = st.st_ino;
      return &c;
    }
  }
  return nullptr;
}

// Why the first failed write to the stream `fd` failed (an errno), 0 when none has.
int first_failure(int fd) {
  const Count* c = count_of(fd);
  return c ? c->failure.load() : 0;
}

// "1 byte", "2,359,291 bytes".
std::string bytes_counted(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits + (n == 1 ? " byte" : " bytes");
}

// The standard output, counted, once counted_standard_output made it; null before.
std::FILE* counted_output = nullptr;

// Its writes: every byte to descriptor 1, counted. A short count tells the stream it failed.
ssize_t write_output_bytes(void*, const char* data, std::size_t size) {
  return write_counted(STDOUT_FILENO, std::string_view(data, size)) ? static_cast<ssize_t>(size) : 0;
}

}  // namespace

bool write_counted(int fd, std::string_view bytes) {
  Count* c = count_of(fd);
  if (!c) return write_all(fd, bytes);
  if (const int failure = c->failure; failure != 0) {
    errno = failure;
    return false;
  }
  std::size_t written = 0;
  const bool whole = write_all(fd, bytes, &written);
  c->reached += written;
  if (!whole) c->failure = errno;
  return whole;
}

std::string reached_the_stream(int fd) {
  const Count* c = count_of(fd);
  const std::size_t n = c ? c->reached.load() : 0;
  if (n == 0) return " (none of it reached the stream)";
  return " (" + bytes_counted(n) + " of it reached the stream and stay there)";
}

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
