#include "platform/core/stream_counts.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "platform/core/write_all.h"

namespace platform {

namespace {

// One stream's count: its descriptor (-1 for a slot not taken yet), the bytes that reached it,
// and the errno of its first failed write (0 while none failed).
struct Count {
  std::atomic<int> fd{-1};
  std::atomic<std::size_t> reached{0};
  std::atomic<int> failure{0};
};
Count counts[64];

// The count of stream `fd`, taken the first time it is asked for; null when all are taken.
Count* count_of(int fd) {
  for (Count& c : counts) {
    int free = -1;
    if (c.fd == fd || c.fd.compare_exchange_strong(free, fd) || free == fd) return &c;
  }
  return nullptr;
}

// "1 byte", "2,359,291 bytes".
std::string bytes_counted(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits + (n == 1 ? " byte" : " bytes");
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

int first_failure(int fd) {
  const Count* c = count_of(fd);
  return c ? c->failure.load() : 0;
}

std::string reached_the_stream(int fd) {
  const Count* c = count_of(fd);
  const std::size_t n = c ? c->reached.load() : 0;
  if (n == 0) return " (none of it reached the stream)";
  return " (" + bytes_counted(n) + " of it reached the stream and stay there)";
}

}  // namespace platform
