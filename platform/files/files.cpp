#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

std::string last_reason() { return std::strerror(errno); }

// The descriptors the program started with, those its caller (a shell) set up, as
// keep_started_descriptors() read them; none until it is called.
std::vector<int> started_with;

// The folder and the last name of `path` ("." for a name alone, "/" for one at the root).
std::pair<std::string, std::string> split(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// `path` with every link and "." and ".." resolved; empty where it leads nowhere.
std::string real_path(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string out = real;
  std::free(real);
  return out;
}

// The descriptor that `name` in `dir` is, when `dir` is this process's own descriptor folder
// (/proc/self/fd, which /dev/fd and /dev/stdout lead to, or /proc/thread-self/fd); -1 if not.
int own_descriptor(const std::string& dir, const std::string& name) {
  if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  const std::string folder = real_path(dir);
  if (folder.empty() || (folder != real_path("/proc/self/fd") && folder != real_path("/proc/thread-self/fd")))
    return -1;
  return std::stoi(name);
}

// Where a name leads: the path at the end of its links (not a link, or nothing there yet), or
// one of this process's descriptors.
struct Place {
  std::string path;
  int descriptor = -1;
  std::string why;  // why the links could not be followed
};

Place follow_links(std::string path) {
  for (int hops = 0; hops <= 40; ++hops) {  // as many as the system follows (ELOOP after)
    const auto [dir, name] = split(path);
    if (const int fd = own_descriptor(dir, name); fd >= 0) {
      if (std::find(started_with.begin(), started_with.end(), fd) == started_with.end())
        return {path, -1, std::strerror(EBADF)};  // not set up by the caller: closed to it
      return {path, fd, {}};
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {path, -1, {}};
    std::string target(static_cast<std::size_t>(std::max<off_t>(st.st_size, PATH_MAX)) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return {path, -1, last_reason()};
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : dir + "/" + target;
  }
  return {path, -1, std::strerror(ELOOP)};
}

// Whether `path` is still the file `st` describes.
bool same_file(const std::string& path, const struct stat& st) {
  struct stat now {};
  return ::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Where one run's bytes landed in a regular file: `count` bytes from `first` to `end`, in one
// piece unless another writer's bytes came between two of its writes. Before the first byte,
// `first` and `end` are where writing began (-1 where that is known only once a write lands,
// as at the end of a file opened to append).
struct Landed {
  off_t first = -1, end = -1;
  std::size_t count = 0;
  bool in_one_piece = true;
};

// Writes every byte of `bytes` to the regular file `fd`, as write_all does, noting where each
// write landed; false, with errno set, when a write fails.
bool write_noting(int fd, std::string_view bytes, Landed& landed) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    const off_t at = ::lseek(fd, 0, SEEK_CUR) - n;
    if (landed.count == 0) landed.first = at;
    else if (at != landed.end) landed.in_one_piece = false;
    landed.end = at + n;
    landed.count += static_cast<std::size_t>(n);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Whether the file `fd` is open to holds, from `at` to its end, exactly `bytes`; false when it
// cannot be read to tell.
bool ends_with(int fd, off_t at, std::string_view bytes) {
  struct stat st {};
  if (at < 0 || ::fstat(fd, &st) != 0 || st.st_size != at + static_cast<off_t>(bytes.size())) return false;
  if (bytes.empty()) return true;
  const int in = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  char buf[65536];
  bool same = true;
  for (std::size_t done = 0; same && done < bytes.size();) {
    const ssize_t n = ::pread(in, buf, std::min(sizeof buf, bytes.size() - done), at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && bytes.substr(done, static_cast<std::size_t>(n)) == std::string_view(buf, static_cast<std::size_t>(n));
    done += n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  ::close(in);
  return same;
}

// Whether what a failed write left in the file is this run's alone: its bytes, in one piece,
// as written, with nothing after them. Only then may they be taken out again: anything
// another writer put there since (over them, between them, after them) is never lost.
bool only_ours(int fd, const Landed& landed, std::string_view bytes) {
  return landed.in_one_piece && ends_with(fd, landed.first, bytes.substr(0, landed.count));
}

// After a failed write_output: takes back what this run wrote to the file `fd` (opened
// emptied, or made as `made`) when only_ours: a file made here is removed, one that was there
// left empty, as `>` leaves it. `fd` is the file `st` describes, or (opened again) another.
void take_back(int fd, const struct stat& st, const std::string& made, const Landed& landed, std::string_view bytes) {
  struct stat now {};
  if (::fstat(fd, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) return;
  if (!only_ours(fd, landed, bytes)) return;
  if (!made.empty() && same_file(made, st)) ::unlink(made.c_str());
  else (void)::ftruncate(fd, 0);
}

// Writes to a descriptor the caller set up, at its own position (the end, for one opened to
// append); a regular file is cut back to where this run's bytes began when it fails.
std::string write_to_descriptor(int fd, std::string_view bytes) {
  std::fflush(nullptr);  // what the program printed before comes first
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return write_all(fd, bytes) ? "" : last_reason();
  Landed landed;
  if (write_noting(fd, bytes, landed)) return {};
  const std::string why = last_reason();
  if (landed.count > 0 && only_ours(fd, landed, bytes) && ::ftruncate(fd, landed.first) == 0)
    ::lseek(fd, landed.first, SEEK_SET);
  return why;
}

// The temporary file write_file is writing, for a process that ends before renaming it (a
// signal, memory run out): its name, set and cleared only with the ending signals blocked, so
// that a handler finds it whole or not at all.
char pending_temporary[PATH_MAX];
volatile std::sig_atomic_t temporary_pending = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the ending signals back while it lives: one that comes meanwhile is handled after.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int sig : kEndingSignals) ::sigaddset(&set, sig);
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

void remove_temporary_and_end(int sig) {
  remove_temporary_file();
  ::signal(sig, SIG_DFL);
  ::raise(sig);  // delivered when the handler returns: the process ends by it
}

// What a name leads to, to tell two names of one file: its device and inode, or, where
// nothing is yet, the place a file would be made.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string place;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> identity(const std::string& path) {
  const Place place = follow_links(path);
  if (!place.why.empty()) return std::nullopt;
  struct stat st {};
  if (place.descriptor >= 0 ? ::fstat(place.descriptor, &st) == 0 : ::stat(place.path.c_str(), &st) == 0)
    return Identity{st.st_dev, st.st_ino, {}};
  const auto [dir, name] = split(place.path);
  const std::string folder = real_path(dir);
  if (folder.empty()) return std::nullopt;
  return Identity{0, 0, folder + "/" + name};
}

// The temporary name beside `path` that write_file writes under, short enough for any name
// the system takes.
std::string temporary_name(const std::string& path) {
  const auto [dir, name] = split(path);
  constexpr std::size_t kLongest = NAME_MAX - std::char_traits<char>::length("..XXXXXX");
  return dir + "/." + name.substr(0, kLongest) + ".XXXXXX";
}

}  // namespace

void keep_started_descriptors() {
  std::vector<int> fds;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (const dirent* e = ::readdir(dir)) {
      char* end = nullptr;
      const long fd = std::strtol(e->d_name, &end, 10);
      if (end != e->d_name && *end == '\0' && fd != ::dirfd(dir)) fds.push_back(static_cast<int>(fd));
    }
    ::closedir(dir);
  }
  started_with = std::move(fds);
}

std::string read_file(const std::string& path, std::string& text) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return last_reason();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = last_reason();
      ::close(fd);
      return why;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {};
}

void ignore_file_size_signal() { ::signal(SIGXFSZ, SIG_IGN); }

void remove_temporary_file() {
  if (temporary_pending) ::unlink(pending_temporary);
  temporary_pending = 0;
}

void remove_temporary_file_on_signals() {
  for (const int sig : kEndingSignals) {
    struct sigaction was {};
    if (::sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;  // ignored by the caller: kept so
    struct sigaction a {};
    a.sa_handler = remove_temporary_and_end;
    ::sigemptyset(&a.sa_mask);
    for (const int other : kEndingSignals) ::sigaddset(&a.sa_mask, other);
    ::sigaction(sig, &a, nullptr);
  }
}

bool name_one_file(const std::string& a, const std::string& b) {
  const std::optional<Identity> first = identity(a);
  return first && first == identity(b);
}

std::string write_output(const std::string& path, std::string_view bytes) {
  ignore_file_size_signal();
  const Place place = follow_links(path);
  if (!place.why.empty()) return place.why;
  if (place.descriptor >= 0) return write_to_descriptor(place.descriptor, bytes);

  // What is there is opened as the system finds it; what is not is made where the links lead,
  // known to be made here so that a failure can take it away again.
  bool created = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(place.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(place.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // made meanwhile
  }
  if (fd < 0) return last_reason();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    std::string why = write_all(fd, bytes) ? "" : last_reason();
    if (::close(fd) != 0 && why.empty()) why = last_reason();
    return why;
  }
  // Emptied or made by the open: this run's bytes begin at 0. A failed write takes back only
  // them, and only while nothing of another writer's is in the file (two runs may write one
  // file): a file made here is then removed, one that was there is left empty, as `>` leaves it.
  Landed landed{.first = 0, .end = 0};
  std::string why;
  if (!write_noting(fd, bytes, landed)) {
    why = last_reason();
    take_back(fd, st, created ? place.path : "", landed, bytes);
  }
  if (::close(fd) != 0 && why.empty()) {  // the file system refused, at the end, what it had taken
    why = last_reason();
    if (const int again = ::open(place.path.c_str(), O_WRONLY | O_CLOEXEC); again >= 0) {
      take_back(again, st, created ? place.path : "", landed, bytes);
      ::close(again);
    }
  }
  return why;
}

std::string write_file(const std::string& path, std::string_view bytes) {
  ignore_file_size_signal();
  const Place place = follow_links(path);
  if (!place.why.empty()) return place.why;
  struct stat st {};
  const bool exists = ::stat(place.path.c_str(), &st) == 0;
  // A device, a pipe or a directory: renaming a file over it would replace the node itself.
  if (place.descriptor >= 0 || (exists && !S_ISREG(st.st_mode))) return write_output(path, bytes);

  std::string temp = temporary_name(place.path);
  int fd = -1;
  {
    const EndingSignalsHeld held;
    fd = ::mkstemp(temp.data());
    if (fd >= 0 && temp.size() < sizeof pending_temporary) {
      std::memcpy(pending_temporary, temp.c_str(), temp.size() + 1);
      temporary_pending = 1;
    }
  }
  if (fd < 0) return last_reason();
  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string why;
  if (::fchmod(fd, mode) != 0 || !write_all(fd, bytes)) why = last_reason();
  if (::close(fd) != 0 && why.empty()) why = last_reason();
  const EndingSignalsHeld held;  // renamed or removed, and no longer pending, in one step
  if (why.empty() && ::rename(temp.c_str(), place.path.c_str()) != 0) why = last_reason();
  if (!why.empty()) ::unlink(temp.c_str());
  temporary_pending = 0;
  return why;
}

}  // namespace platform
