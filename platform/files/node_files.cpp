// The tools' files in the web build, whose lesson-replay runs under node (its file system
// reached directly, NODERAWFS): what output_file.h, same_file.h, where_names_lead.h and
// signal_take_back.h promise, as far as node lets a program see. Node gives no leases, no
// signals to a WebAssembly program and no /proc, so:
// - a file is written as `>` writes it; a failed write takes back the file it created or
//   emptied (emptied, then removed where it made it), there being no lease to show another
//   writer;
// - the standard streams are node's own: /dev/stdout and /dev/stderr (and /dev/fd/1, /dev/fd/2)
//   are written to them; a failed write there is counted as the desktop's line counts it;
// - two names are one file where they lead to one inode, or are one path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/stream_writes.h"
#include "platform/files/output_file.h"
#include "platform/files/same_file.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/where_names_lead.h"

namespace platform {
namespace {

// The standard stream a name gives, 1 or 2; 0 for any other name.
int stream_of(const std::string& path) {
  if (path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1") return 1;
  if (path == "/dev/stderr" || path == "/dev/fd/2" || path == "/proc/self/fd/2") return 2;
  return 0;
}

std::string write_stream(int fd, std::string_view bytes) {
  if (write_counted(fd, bytes)) return {};
  return std::strerror(errno) + reached_the_stream(fd);
}

}  // namespace

void take_back_writes_on_signals() {}  // node delivers no signal to the program
void keep_started_descriptors() {}
void ignore_file_size_signal() {}

std::string write_output(const std::string& path, std::string_view bytes) {
  if (const int fd = stream_of(path)) return write_stream(fd, bytes);
  struct stat before {};
  const bool existed = ::stat(path.c_str(), &before) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return std::strerror(errno);
  std::string why = write_all(fd, bytes) ? "" : std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty()) return {};
  // Emptied first, so that no other name of the file keeps a failed write.
  if (::truncate(path.c_str(), 0) != 0 || (!existed && ::unlink(path.c_str()) != 0))
    return why + " (it could not be taken back: " + std::strerror(errno) + ")";
  return why;
}

bool name_one_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino && !S_ISCHR(sa.st_mode);
  return a == b;
}

std::string_view standard_stream_named(const std::string&) { return {}; }  // node's streams are its own

bool writes_to_standard_output(const std::string& path) { return stream_of(path) == 1; }

}  // namespace platform
