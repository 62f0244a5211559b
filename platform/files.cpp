/*
 * Reads and replaces whole files through POSIX descriptors, and encodes Cairo images as PNG in
 * memory. An empty reason means success, so write_file renames only while `why` is still empty.
 * Existing nodes that are not regular files go to write_in_place; the rest pass through a
 * temporary file that is given its mode, written, closed and renamed, in that order.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

std::string last_reason() { return std::strerror(errno); }

// Closes `fd`; the reason of the first failure of the two, `why` (of the writes) or the close.
std::string close_keeping(int fd, std::string why) {
  if (::close(fd) != 0 && why.empty()) why = last_reason();
  return why;
}

// A device, a pipe or a directory: written (or refused) as it is; renaming a file over it
// would replace the node itself.
std::string write_in_place(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return last_reason();
  return close_keeping(fd, write_all(fd, bytes) ? std::string() : last_reason());
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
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
      // Taken before the close, which may itself fail and change errno.
      const std::string why = last_reason();
      ::close(fd);
      return why;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {};
}

std::string write_file(const std::string& path, std::string_view bytes) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return write_in_place(path, bytes);

  // Through a link, the file it names is replaced, not the link.
  std::string target = path;
  // Null for a path that does not exist yet, which leaves `target` as given.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  std::filesystem::path dir = std::filesystem::path(target).parent_path();
  // A bare "a.txt" has no parent; the temporary must share the target's directory because rename
  // cannot cross file systems.
  if (dir.empty()) dir = ".";
  std::string temp = (dir / ("." + std::filesystem::path(target).filename().string() + ".XXXXXX")).string();
  // Fills in the X's in `temp` itself, so the rename and unlink below use the real name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return last_reason();

  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // umask tells the old mask only by setting a new one, so it is put back at once; a mask of 022
    // gives a new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string why;
  // mkstemp creates the file as 0600, hence the explicit mode.
  if (::fchmod(fd, mode) != 0 || !write_all(fd, bytes)) why = last_reason();
  why = close_keeping(fd, why);
  if (why.empty() && ::rename(temp.c_str(), target.c_str()) != 0) why = last_reason();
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
