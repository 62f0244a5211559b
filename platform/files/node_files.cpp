// The tools' files in the web build, whose lesson-replay runs under node (its file system
// reached directly, NODERAWFS): what output_file.h, same_file.h, where_names_lead.h and
// ending_signals.h promise, as far as node lets a program see. Node gives no leases, no
// signals to a WebAssembly program and no /proc, so:
// - a file is written as `>` writes it; a failed write takes back the file it created or
//   emptied (removed, or left empty), there being no other writer a lease could show;
// - the standard streams are node's own: /dev/stdout and /dev/stderr (and /dev/fd/1, /dev/fd/2)
//   are written to them; a failed write there is counted as the desktop's line counts it;
// - two names are one file where they lead to one inode, or are one path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/files/ending_signals.h"
#include "platform/files/output_file.h"
#include "platform/files/same_file.h"
#include "platform/files/where_names_lead.h"

namespace platform {
namespace {

// The standard stream a name gives, 1 or 2; 0 for any other name.
int stream_of(const std::string& path) {
  if (path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1") return 1;
  if (path == "/dev/stderr" || path == "/dev/fd/2" || path == "/proc/self/fd/2") return 2;
  return 0;
}

std::string with_commas(std::size_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string write_stream(int fd, std::string_view bytes) {
  std::FILE* stream = fd == 1 ? stdout : stderr;
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stream);
  if (written == bytes.size() && std::fflush(stream) == 0) return {};
  const std::string why = std::strerror(errno);
  return why + (written == 0 ? " (none of it reached the stream)"
                             : " (" + with_commas(written) + " bytes of it reached the stream and stay there)");
}

}  // namespace

const std::vector<int>& ending_signals() {
  static const std::vector<int> none;
  return none;
}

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
  if (existed ? ::truncate(path.c_str(), 0) != 0 : ::unlink(path.c_str()) != 0)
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
