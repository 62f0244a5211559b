#include "platform/files/write_under_way.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/core/out_of_memory.h"
#include "platform/files/ending_signals.h"
#include "platform/files/write_lease.h"

namespace platform {

namespace {

// The folders made for a record's file, which a take-back removes while they are empty: the
// path of the deepest, and the lengths of it and of the first made (each one made a folder of
// the next). Signal-safe to remove.
struct MadeFolders {
  char deepest[PATH_MAX] = {};
  std::size_t deepest_size = 0, first_size = 0;
  bool any = false;

  // Notes `folder` as made, below those made before it.
  void note(const std::string& folder);
  // Removes them, deepest first, while they are empty (another run may have put its record in
  // one meanwhile); only rmdir(2).
  void remove();
};

// What a write's state reads as: none under way, under way, being taken back, or (above 0)
// taken back by that signal.
constexpr int kNone = 0;
constexpr int kUnderWay = -1;
constexpr int kTaking = -2;

// Everything the write under way holds, for whatever takes it back.
struct WriteUnderWay {
  std::atomic<int> state{kNone};
  std::atomic<int> fd{-1};             // the write's descriptor, or the copy kept past its close
  std::atomic<int> copy{-1};           // that copy, closed at the end; -1 if none
  std::atomic<pid_t> writer{0};        // the thread writing it
  std::atomic<const char*> left{nullptr};  // why its take-back left the file, if it did
  std::atomic<bool> opened{false};     // its file opened (write_opened): the fields below it set
  char made[PATH_MAX] = {};            // the name the write made the file under; "" if it was there
  Proof proof = Proof::lease;
  bool bytes_before = false;           // bytes were in it when the lease began: another's
  MadeFolders folders;
  WriteLease lease;
};
WriteUnderWay under_way;  // the one write under way in the process, if any
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free &&
              std::atomic<const char*>::is_always_lock_free);

// The steps the public ones take, below them in the order a reader meets them.
std::string take_back_failed(std::string why);
bool take_back();
const char* empty_and_remove();
std::string with_left(std::string why, const char* left);
void take_back_when_memory_runs_out();
pid_t this_thread();

}  // namespace

void begin_write(Proof proof) {
  under_way.opened = false;
  under_way.fd = -1;
  under_way.copy = -1;
  under_way.writer = this_thread();
  under_way.left = nullptr;
  under_way.made[0] = '\0';
  under_way.proof = proof;
  under_way.folders = {};
  under_way.bytes_before = false;
  first_when_out_of_memory(take_back_when_memory_runs_out);  // not left behind when memory runs out
  under_way.state = kUnderWay;
}

void folder_made(const std::string& folder) { under_way.folders.note(folder); }

void write_opened(int fd, const std::string& made) {
  if (under_way.state != kUnderWay) return;  // taken back as it was opened
  under_way.fd = fd;
  if (!made.empty() && made.size() < sizeof under_way.made) std::copy_n(made.c_str(), made.size() + 1, under_way.made);
  if (under_way.proof == Proof::lease) {
    under_way.lease.take(fd);
    // Made or emptied by the open: a byte found there under the lease is another's.
    struct stat st {};
    under_way.bytes_before = ::fstat(fd, &st) != 0 || st.st_size != 0;
  }
  under_way.opened = true;
}

bool still_under_way() { return under_way.state == kUnderWay; }

bool write_pieces(std::string_view bytes) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  while (!bytes.empty()) {
    const EndingSignalsHeld held;
    if (under_way.state != kUnderWay) {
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

std::string end_failed_write(int fd, std::string why) {
  why = take_back_failed(std::move(why));
  ::close(fd);
  return end_write(std::move(why));
}

std::string close_under_way(int fd) {
  {
    const EndingSignalsHeld held;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0 && under_way.state == kUnderWay) {
      under_way.fd = copy;
      under_way.copy = copy;
      under_way.lease.move_to(copy);
    } else if (copy >= 0) {
      ::close(copy);
    } else if (under_way.state == kUnderWay && under_way.proof == Proof::own_file) {
      under_way.fd = -1;  // a temporary file is taken back by its name
    } else if (under_way.state == kUnderWay) {
      // The close may end the lease: nothing to take back through after it.
      under_way.state = kNone;
      (void)under_way.lease.release();  // the write is done: nothing more to do for what could not be
    }
  }
  if (::close(fd) == 0) return {};
  std::string why = std::strerror(errno);
  if (under_way.copy < 0 && under_way.fd >= 0)
    return why + " (left as it is: it could not be kept open to be taken back)";
  return take_back_failed(std::move(why));
}

std::string end_write(std::string why, const std::function<std::string()>& last) {
  const EndingSignalsHeld held;
  if (under_way.state == kUnderWay) {
    if (why.empty() && last) why = last();
    if (!why.empty() && take_back()) why = with_left(std::move(why), under_way.left);
  }
  (void)under_way.lease.release();  // the write is done: nothing more to do for what could not be
  if (const int copy = under_way.copy.exchange(-1); copy >= 0) ::close(copy);
  const int state = under_way.state.exchange(kNone);
  if (state > 0) return with_left("a signal (" + signal_name(state) + ") ended the write", under_way.left);
  return why;
}

bool send_on_to_writer(int sig) {
  const int state = under_way.state;
  if ((state != kUnderWay && state != kTaking) || under_way.writer == this_thread()) return false;
  return ::syscall(SYS_tgkill, ::getpid(), under_way.writer.load(), sig) == 0;
}

void take_back_on_signal(int sig) {
  if (take_back()) under_way.state = sig;
}

WriteLease& lease_under_way() { return under_way.lease; }

namespace {

// Takes the write back after it failed with `why`; `why`, with why the file was left as it is
// where it was.
std::string take_back_failed(std::string why) {
  const EndingSignalsHeld held;
  if (!take_back()) return why;
  under_way.state = kNone;
  return with_left(std::move(why), under_way.left);
}

// Takes the write under way back, where it can prove the bytes its own: for a file opened by
// its name, none there when the lease began and the lease held unbroken since, so that no
// other process has opened the file; the lease is kept from that look through the cut, then
// released. Whether there was a write to take back: `left` then says why the file was left,
// null where it was taken back. The ending signals must be held; only calls a signal's
// handler may make.
bool take_back() {
  int state = kUnderWay;
  if (!under_way.state.compare_exchange_strong(state, kTaking)) return false;
  const char* left = nullptr;
  if (!under_way.opened) {
    // No file yet: only the folders made for it.
  } else if (under_way.proof == Proof::own_file) {
    left = empty_and_remove();
  } else {
    const WriteLease::Kept kept(under_way.lease);
    if (under_way.bytes_before) {
      left = "another writer has written to it";
    } else if (const Lease lease = under_way.lease.now(); lease != Lease::held) {
      left = under_way.lease.left_for(lease);
    } else {
      left = empty_and_remove();
    }
    (void)under_way.lease.release();  // the cut is done: nothing more to do for what could not be
  }
  under_way.folders.remove();
  under_way.left = left;
  return true;
}

// Empties the file, then removes the name the write made where it still names the file. A
// temporary file whose descriptor is closed is reached by its name. Null when done, else why
// the file was left.
const char* empty_and_remove() {
  const int fd = under_way.fd;
  if ((fd >= 0 ? ::ftruncate(fd, 0) : ::truncate(under_way.made, 0)) != 0) return "it could not be cut back";
  struct stat now {}, named {};
  const bool named_so = fd < 0 || (::fstat(fd, &now) == 0 && ::lstat(under_way.made, &named) == 0 &&
                                   named.st_dev == now.st_dev && named.st_ino == now.st_ino);
  if (under_way.made[0] != '\0' && named_so && ::unlink(under_way.made) != 0) return "it could not be removed";
  return nullptr;
}

// `why`, and why the file was left as it is where it was.
std::string with_left(std::string why, const char* left) {
  if (left) why += std::string(" (left as it is: ") + left + ")";
  return why;
}

// The step that runs when memory runs out: the write under way taken back, as a failure.
void take_back_when_memory_runs_out() {
  if (take_back()) under_way.state = kNone;
}

void MadeFolders::note(const std::string& folder) {
  if (folder.size() >= sizeof deepest) return;  // unreachable: the system takes no such path
  std::memcpy(deepest, folder.c_str(), folder.size() + 1);
  deepest_size = folder.size();
  if (!any) first_size = folder.size();
  any = true;
}

void MadeFolders::remove() {
  for (std::size_t end = deepest_size; any && end >= first_size && end > 0;) {
    deepest[end] = '\0';
    if (::rmdir(deepest) != 0) break;
    do --end;
    while (end > 0 && deepest[end] != '/');
  }
  any = false;
}

pid_t this_thread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

}  // namespace

}  // namespace platform
