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
// nothing is there, else emptied. The write is begun before the open, whose making or emptying
// the file is its first effect, so that a failure or a signal from then on takes it back
// (write_under_way.h). A regular file is written as the write under way; a device or a pipe is
// written as it is, the write begun ended before.
std::string write_named_file(const std::string& path, const std::string& target, std::string_view bytes) {
  {
    const EndingSignalsHeld held;
    begin_write(Proof::lease);
  }
  // What is there is opened as the system finds it, not with the ending signals held: a pipe's
  // open waits for its reader, and a signal that comes meanwhile ends the write as anywhere
  // else. What is not is made where the links lead, named as the write's file in the same hold.
  bool named = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const EndingSignalsHeld held;
    if (!still_under_way()) return end_write({});  // a signal took it back: nothing is made
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    named = fd >= 0;
    if (named) write_opened(fd, target);
    errno = error;
  }
  if (fd < 0 && errno == EEXIST) fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // made meanwhile
  if (fd < 0) return end_write(last_reason());
  if (!named) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      std::string why = end_write({});  // nothing of its own to take back; a signal in the open ended it
      if (why.empty() && !write_all(fd, bytes)) why = last_reason();
      if (::close(fd) != 0 && why.empty()) why = last_reason();
      return why;
    }
    const EndingSignalsHeld held;
    write_opened(fd, {});
  }
  if (!write_pieces(bytes)) return end_failed_write(fd, last_reason());
  return end_write(close_under_way(fd));
}

}  // namespace

}  // namespace platform
