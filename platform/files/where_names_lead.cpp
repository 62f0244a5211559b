#include "platform/files/where_names_lead.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The descriptors the program started with, as keep_started_descriptors() read them; none
// until it is called.
std::vector<int> started_with;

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

bool started(int fd) { return std::find(started_with.begin(), started_with.end(), fd) != started_with.end(); }

bool let_go_of_started_reads(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return false;
  bool any = false;
  for (const int reader : started_with) {
    struct stat st {};
    const int flags = ::fcntl(reader, F_GETFL);
    const int fd_flags = ::fcntl(reader, F_GETFD);
    if (reader == fd || flags < 0 || fd_flags < 0 || (flags & O_ACCMODE) != O_RDONLY || ::fstat(reader, &st) != 0 ||
        st.st_dev != file.st_dev || st.st_ino != file.st_ino)
      continue;
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing < 0) continue;
    any = ::dup3(nothing, reader, (fd_flags & FD_CLOEXEC) ? O_CLOEXEC : 0) == reader || any;
    (void)::close(nothing);  // a copy of /dev/null: nothing to lose
  }
  return any;
}

std::pair<std::string, std::string> split(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string real_path(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string out = real;
  std::free(real);
  return out;
}

Place follow_links(std::string path) {
  for (int hops = 0; hops <= 40; ++hops) {  // as many as the system follows (ELOOP after)
    const auto [dir, name] = split(path);
    if (const int fd = own_descriptor(dir, name); fd >= 0) {
      if (!started(fd)) return {path, -1, std::strerror(EBADF)};  // not set up by the caller: closed to it
      return {path, fd, {}};
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {path, -1, {}};
    std::string target(static_cast<std::size_t>(std::max<off_t>(st.st_size, PATH_MAX)) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return {path, -1, std::strerror(errno)};
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : dir + "/" + target;
  }
  return {path, -1, std::strerror(ELOOP)};
}

}  // namespace platform
