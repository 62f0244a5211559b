#include "platform/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/core/stream_writes.h"
#include "platform/files/ending_signals.h"
#include "platform/files/where_names_lead.h"
#include "platform/files/write_under_way.h"

namespace platform {

namespace {

std::string last_reason() { return std::strerror(errno); }

std::string write_to_stream(int fd, std::string_view bytes);
std::string write_named_file(const std::string& path, const std::string& target, std::string_view bytes);

}  // namespace

std::string write_output(const std::string& path, std::string_view bytes) {
  ignore_file_size_signal();
  const Place place = follow_links(path);
  if (!place.why.empty()) return place.why;
  if (place.descriptor >= 0) return write_to_stream(place.descriptor, bytes);
  return write_named_file(path, place.path, bytes);
}

void ignore_file_size_signal() { ::signal(SIGXFSZ, SIG_IGN); }

namespace {

// Writes to a stream the caller handed the program, at its own position (the end, for one
// opened to append), after what the program printed there before. A failure takes nothing
// back: the reason counts the run's bytes that reached the stream.
std::string write_to_stream(int fd, std::string_view bytes) {
  std::fflush(nullptr);
  if (write_counted(fd, bytes)) return {};
  return last_reason() + reached_the_stream(fd);
}

// Writes a file the program opens by its name, as `>` does: made where the links lead when
// nothing is there, else emptied. A regular file is written as the write under way, taken back
// when the write fails (write_under_way.h); a device or a pipe is written as it is.
std::string write_named_file(const std::string& path, const std::string& target, std::string_view bytes) {
  // What is there is opened as the system finds it (not with the ending signals held: a pipe's
  // open waits for its reader); what is not is made where the links lead, its write begun in
  // the same hold, so that a failure or a signal can take it away again.
  bool begun = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const EndingSignalsHeld held;
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    begun = fd >= 0;
    if (begun) begin_write(fd, target, Proof::lease);
    errno = error;
  }
  if (fd < 0 && errno == EEXIST) fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // made meanwhile
  if (fd < 0) return last_reason();
  if (!begun) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      std::string why = write_all(fd, bytes) ? "" : last_reason();
      if (::close(fd) != 0 && why.empty()) why = last_reason();
      return why;
    }
    const EndingSignalsHeld held;
    begin_write(fd, {}, Proof::lease);
  }
  if (!write_pieces(bytes)) return end_failed_write(fd, last_reason());
  return end_write(close_under_way(fd));
}

}  // namespace

}  // namespace platform
