// The tools' files in the web build, whose lesson-replay runs under node (its file system
// reached directly, NODERAWFS): what output_file.h, same_file.h, where_names_lead.h and
// signal_take_back.h promise, as far as node lets a program see. Node gives no leases, no
// signals to a WebAssembly program and no /proc, so:
// - a file is written as `>` writes it; a failed write takes back the regular file it created
//   or emptied (emptied, then removed where it made it), there being no lease to show another
//   writer, and leaves a device (/dev/full) as it is;
// - the standard streams are node's own: /dev/stdout and /dev/stderr (and /dev/fd/1, /dev/fd/2)
//   are written to them; a failed write there is counted as the desktop's line counts it;
// - any other name of the regular file a standard stream goes to (`--log x > x`, a link to x,
//   /dev/fd/3 after `3>x`) is that stream's file, written over by the program's prints: node
//   tells no open from another (/dev/fd/3 after `3>&1` too is counted as another open);
// - two names are one file where they lead to one inode, or are one path.
#include <emscripten.h>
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

// Whether `path` leads to the regular file that node's own descriptor `fd` (a standard stream
// it started with) is open on: the program's fstat of its standard streams knows no file, so
// node is asked.
EM_JS(int, node_stream_file_named, (const char* path, int fd), {
  const fs = require('fs');
  try {
    const stream = fs.fstatSync(fd);
    const named = fs.statSync(UTF8ToString(path));
    return stream.isFile() && named.dev === stream.dev && named.ino === stream.ino ? 1 : 0;
  } catch (e) {
    return 0;  // either leads nowhere: no file of the stream's
  }
});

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
  // The failure kept as a number until the file is taken back: a message made first could
  // run out of memory and leave the failed write behind.
  int failure = write_all(fd, bytes) ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  if (existed && !S_ISREG(before.st_mode)) return std::strerror(failure);  // a device keeps no write
  // Emptied first, so that no other name of the file keeps a failed write.
  if (::truncate(path.c_str(), 0) != 0 || (!existed && ::unlink(path.c_str()) != 0))
    return std::string(std::strerror(failure)) + " (it could not be taken back: " + std::strerror(errno) + ")";
  return std::strerror(failure);
}

bool name_one_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino && !S_ISCHR(sa.st_mode);
  return a == b;
}

std::string_view standard_stream_named(const std::string& path) {
  if (stream_of(path)) return {};  // the stream's own name writes to the stream itself
  if (node_stream_file_named(path.c_str(), 1)) return "standard output";
  if (node_stream_file_named(path.c_str(), 2)) return "standard error";
  return {};
}

bool writes_to_standard_output(const std::string& path) { return stream_of(path) == 1; }

}  // namespace platform
