#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Writes to a descriptor the caller set up, at its own position (the end, for one opened to
// append); a regular file is cut back to where the write began when it fails.
std::string write_to_descriptor(int fd, std::string_view bytes) {
  std::fflush(nullptr);  // what the program printed before comes first
  struct stat st {};
  off_t start = -1;
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    start = (flags & O_APPEND) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
  if (write_all(fd, bytes)) return {};
  const std::string why = last_reason();
  if (start >= 0 && ::ftruncate(fd, start) == 0) ::lseek(fd, start, SEEK_SET);
  return why;
}

// Whether `path` is still the file `st` describes.
bool same_file(const std::string& path, const struct stat& st) {
  struct stat now {};
  return ::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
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
  std::string why;
  if (::fstat(fd, &st) != 0 || !write_all(fd, bytes)) why = last_reason();
  if (!why.empty() && S_ISREG(st.st_mode)) (void)::ftruncate(fd, 0);
  if (::close(fd) != 0 && why.empty()) {
    why = last_reason();
    if (S_ISREG(st.st_mode) && same_file(place.path, st)) (void)::truncate(place.path.c_str(), 0);
  }
  if (!why.empty() && created && same_file(place.path, st)) ::unlink(place.path.c_str());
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
  const int fd = ::mkstemp(temp.data());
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
  if (why.empty() && ::rename(temp.c_str(), place.path.c_str()) != 0) why = last_reason();
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

std::string png_bytes(cairo_surface_t* image) {
  std::string out;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(image, append, &out) != CAIRO_STATUS_SUCCESS) return {};
  return out;
}

}  // namespace platform
