#include "platform/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

std::string read_file(const std::string& path, std::string& text) {
  text.clear();
  // Opened without waiting: a named pipe's open for reading waits for a writer, and what is
  // opened is looked at before it is read, so that no name swapped in after a look can make
  // it wait. Only a lease another process holds on a regular file refuses such an open; the
  // open that waits for the lease to be given up is bounded by the system (lease-break-time).
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EWOULDBLOCK) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  std::string why;
  if (::fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) why = std::strerror(EISDIR);
  else if (!S_ISREG(st.st_mode)) why = std::string(kind_of_file(st.st_mode)) + ", not a regular file";
  if (!why.empty()) {
    ::close(fd);
    return why;
  }
  // Read straight into the text, a piece at a time: no buffer of its own on the stack.
  constexpr std::size_t kPiece = 65536;
  for (;;) {
    const std::size_t had = text.size();
    text.resize(had + kPiece);
    const ssize_t n = ::read(fd, text.data() + had, kPiece);
    const int error = errno;
    text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
    if (n < 0) {
      if (error == EINTR) continue;
      ::close(fd);
      return std::strerror(error);
    }
  }
  ::close(fd);
  return {};
}

std::string_view kind_of_file(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return {};
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a named pipe";
    case S_IFSOCK: return "a socket";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFLNK: return "a symbolic link";
  }
  return "a special file";
}

}  // namespace platform
