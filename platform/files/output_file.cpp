#include "platform/files/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/files/ending_signals.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/where_names_lead.h"
#include "platform/files/write_lease.h"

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

// "1 byte", "2,359,291 bytes".
std::string bytes_counted(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits + (n == 1 ? " byte" : " bytes");
}

// Writes to a stream the caller handed the program, at its own position (the end, for one
// opened to append), after what the program printed there before. A failure takes nothing
// back: the reason counts the bytes that reached the stream.
std::string write_to_stream(int fd, std::string_view bytes) {
  std::fflush(nullptr);
  std::size_t reached = 0;
  if (write_all(fd, bytes, &reached)) return {};
  return last_reason() + " (" + (reached == 0 ? "none of it" : bytes_counted(reached) + " of it") + " reached the stream" +
         (reached == 0 ? ")" : " and stay there)");
}

// How the write of a named file came to hold it.
enum class Opened { made, emptied };

// Everything the write of a file opened by its name holds while it is under way, for the
// signals' handlers (an ending signal's here, the break's and a stop's through the lease).
// Changed only with the ending signals held, so that a handler finds it whole.
struct WriteUnderWay {
  int fd = -1;
  pid_t writer = 0;  // the thread writing it
  char made[PATH_MAX] = {};  // the name of the file the write made, removed when taken back; "" if it emptied one
  bool bytes_before = false;  // bytes were in it when the lease began: another's
  WriteLease lease;
  volatile std::sig_atomic_t pending = 0;   // a failure or an ending signal takes it back
  volatile std::sig_atomic_t ended_by = 0;  // the ending signal that took it back; 0 if none
  const char* left_by_signal = nullptr;     // why that take-back left the file, if it did
};
WriteUnderWay under_way;

void begin(int fd, Opened opened, const std::string& name);
bool write_pieces(std::string_view bytes);
const char* take_back();
std::string close_and_end(int fd);
void end();
std::string failed(std::string why, const char* left);
std::string unless_ended(std::string why);

// Writes a file the program opens by its name, as `>` does: made where the links lead when
// nothing is there, else emptied. A regular file is written under the lease and taken back
// when the write fails; a device or a pipe is written as it is.
std::string write_named_file(const std::string& path, const std::string& target, std::string_view bytes) {
  // What is there is opened as the system finds it (not with the ending signals held: a pipe's
  // open waits for its reader); what is not is made where the links lead, known to be made
  // here so that a failure or a signal can take it away again.
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const EndingSignalsHeld held;
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    if (fd >= 0) begin(fd, Opened::made, target);
    errno = error;
  }
  if (fd < 0 && errno == EEXIST) fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // made meanwhile
  if (fd < 0) return last_reason();
  if (!under_way.pending) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      std::string why = write_all(fd, bytes) ? "" : last_reason();
      if (::close(fd) != 0 && why.empty()) why = last_reason();
      return why;
    }
    const EndingSignalsHeld held;
    begin(fd, Opened::emptied, {});
  }
  if (!write_pieces(bytes)) {
    std::string why = last_reason();
    {
      const EndingSignalsHeld held;
      why = failed(why, take_back());
    }
    ::close(fd);
    return unless_ended(why);
  }
  return unless_ended(close_and_end(fd));
}

// Starts the write of `fd` under the lease, pending for the handler. The ending signals must
// be held.
void begin(int fd, Opened opened, const std::string& name) {
  under_way.fd = fd;
  under_way.writer = static_cast<pid_t>(::syscall(SYS_gettid));
  under_way.made[0] = '\0';
  if (opened == Opened::made && name.size() < sizeof under_way.made)
    std::copy_n(name.c_str(), name.size() + 1, under_way.made);
  under_way.ended_by = 0;
  under_way.left_by_signal = nullptr;
  under_way.lease.take(fd);
  // Made or emptied by the open: a byte found there under the lease is another's.
  struct stat st {};
  under_way.bytes_before = ::fstat(fd, &st) != 0 || st.st_size != 0;
  under_way.pending = 1;
}

// Writes every byte of `bytes`, a MiB at most at a time with the ending signals held, so that
// a handler never cuts the file under a write that goes on past the cut, nor waits long. False,
// with errno set, when a write fails or an ending signal took the write back.
bool write_pieces(std::string_view bytes) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  while (!bytes.empty()) {
    const EndingSignalsHeld held;
    if (under_way.ended_by) {
      errno = EINTR;
      return false;
    }
    const ssize_t n = ::write(under_way.fd, bytes.data(), std::min(bytes.size(), kPiece));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Takes back the write under way, where it can prove the bytes its own: none there when the
// lease began, and the lease held unbroken since, so that no other process has opened the
// file. The lease is kept from that look through the cut, then released. A file made here is
// removed, one that was there left empty as `>` leaves it. Null when taken back (or nothing is
// under way); else why the file was left. Only calls that a signal's handler may make; the
// ending signals must be held.
const char* take_back() {
  if (!under_way.pending) return nullptr;
  const char* left = nullptr;
  {
    const WriteLease::Kept kept(under_way.lease);
    struct stat now {}, named {};
    if (under_way.bytes_before) {
      left = "another writer has written to it";
    } else if (const Lease lease = under_way.lease.now(); lease != Lease::held) {
      left = under_way.lease.left_for(lease);
    } else if (under_way.made[0] != '\0' && ::fstat(under_way.fd, &now) == 0 &&
               ::lstat(under_way.made, &named) == 0 && named.st_dev == now.st_dev && named.st_ino == now.st_ino) {
      if (::unlink(under_way.made) != 0) left = "it could not be removed";
    } else if (::ftruncate(under_way.fd, 0) != 0) {
      left = "it could not be cut back";
    }
    (void)under_way.lease.release();  // the cut is done: nothing more to do for what could not be
  }
  under_way.pending = 0;
  return left;
}

// Closes the file and ends its write. A file system may refuse at the close what it had taken
// (a network one's flush): the write then failed, and is taken back through a copy of the
// descriptor, which keeps the open, and the lease on it, past the close.
std::string close_and_end(int fd) {
  int copy = -1;
  {
    const EndingSignalsHeld held;
    copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0) {
      under_way.fd = copy;
      under_way.lease.move_to(copy);
    }
  }
  if (copy < 0) end();  // the close may end the lease: nothing to take back through after it
  std::string why;
  if (::close(fd) != 0) {
    why = last_reason();
    const EndingSignalsHeld held;
    why = failed(why, copy >= 0 ? take_back() : "it could not be kept open to be taken back");
  }
  if (copy >= 0) {
    end();
    ::close(copy);
  }
  return why;
}

// Ends the write where nothing is to be taken back: the lease released, nothing pending.
void end() {
  const EndingSignalsHeld held;
  (void)under_way.lease.release();  // the write is done: nothing more to do for what could not be
  under_way.pending = 0;
}

// The reason a write failed (`why`), and why the file was left as it is where it was.
std::string failed(std::string why, const char* left) {
  if (left) why += std::string(" (left as it is: ") + left + ")";
  return why;
}

// `why`, unless an ending signal took the write back meanwhile and the process went on (a
// handler of the caller's returned): then the write failed by that signal.
std::string unless_ended(std::string why) {
  const EndingSignalsHeld held;
  if (!under_way.ended_by) return why;
  return failed("a signal (" + signal_name(under_way.ended_by) + ") ended the write", under_way.left_by_signal);
}

}  // namespace

bool sent_on_to_writer(int sig) {
  if (!under_way.pending || under_way.writer == static_cast<pid_t>(::syscall(SYS_gettid))) return false;
  return ::syscall(SYS_tgkill, ::getpid(), under_way.writer, sig) == 0;
}

void take_back_output_on_signal(int sig) {
  if (!under_way.pending) return;
  under_way.left_by_signal = take_back();
  under_way.ended_by = sig;
}

}  // namespace platform
