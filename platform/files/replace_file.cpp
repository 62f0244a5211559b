#include "platform/files/replace_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/command_line.h"
#include "platform/files/ending_signals.h"
#include "platform/files/output_file.h"
#include "platform/files/where_names_lead.h"
#include "platform/files/write_under_way.h"

namespace platform {

namespace {

std::string last_reason() { return std::strerror(errno); }

// The temporary name beside `path` that write_file writes under, short enough for any name
// the system takes: '.', the name (cut to fit), a mark that only write_file puts in a name, and
// the six characters mkstemp picks. Only a file of exactly that shape beside a record is taken
// for one of its temporary files: a dot-file of anyone else's (".keep.README", ".notes.abcdef")
// never is.
constexpr std::string_view kTemporaryMark = ".record-pages-";
constexpr std::string_view kPicked = "XXXXXX";
constexpr std::size_t kLongestInTemporary = NAME_MAX - 1 - kTemporaryMark.size() - kPicked.size();
std::string temporary_prefix(const std::string& name) {
  return "." + name.substr(0, kLongestInTemporary) + std::string(kTemporaryMark);
}
std::string temporary_name(const std::string& path) {
  const auto [dir, name] = split(path);
  return dir + "/" + temporary_prefix(name) + std::string(kPicked);
}

std::string make_folders(const std::string& path);

}  // namespace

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
    // Begun before the first folder is made: a failure or a signal from then on takes back
    // what was made.
    const EndingSignalsHeld held;
    begin_write(Proof::own_file);
    if (std::string why = make_folders(place.path); !why.empty()) return end_write(why);
    fd = ::mkstemp(temp.data());
    if (fd < 0) return end_write(last_reason());
    write_opened(fd, temp);
  }
  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0 || !write_pieces(bytes)) return end_failed_write(fd, last_reason());
  // Renamed into place in the hold that ends the write, so that no signal comes between.
  return end_write(close_under_way(fd), [&]() -> std::string {
    if (::rename(temp.c_str(), place.path.c_str()) != 0) return last_reason();
    return {};
  });
}

std::string name_too_long(const std::string& path) {
  // Asked of the nearest folder that is there: the folders to make are on its file system.
  std::string dir = split(path).first;
  long name_max = -1;
  while ((name_max = ::pathconf(dir.c_str(), _PC_NAME_MAX)) < 0 && dir != "/" && dir != ".") dir = split(dir).first;
  const std::size_t longest_name = name_max > 0 ? static_cast<std::size_t>(name_max) : NAME_MAX;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (end - at > longest_name)
      return "the name " + quoted(path.substr(at, end - at)) + " is longer than its file system takes (" +
             std::to_string(longest_name) + " bytes)";
    at = end + 1;
  }
  // PATH_MAX counts the closing zero byte of a path the system is given.
  const std::size_t longest = std::max(path.size(), temporary_name(path).size());
  if (longest >= PATH_MAX)
    return "the path is longer than the system takes (" + std::to_string(longest) + " bytes with the temporary name" +
           " written first; at most " + std::to_string(PATH_MAX - 1) + ")";
  return {};
}

bool is_temporary_name_of(std::string_view name, const std::string& path) {
  const std::string prefix = temporary_prefix(split(path).second);
  if (name.size() != prefix.size() + kPicked.size() || !name.starts_with(prefix)) return false;
  const std::string_view picked = name.substr(prefix.size());
  return std::all_of(picked.begin(), picked.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

namespace {

// Makes the folders of `path` that are not there yet, noting each as made for the write begun
// (folder_made); the reason one could not be made, empty when all are there. The ending
// signals must be held.
std::string make_folders(const std::string& path) {
  const std::string dir = split(path).first;
  for (std::size_t at = dir.find_first_not_of('/'); at != std::string::npos; at = dir.find_first_not_of('/', at)) {
    at = std::min(dir.find('/', at), dir.size());
    const std::string folder = dir.substr(0, at);
    if (::mkdir(folder.c_str(), 0777) != 0) {
      const int error = errno;
      struct stat st {};
      if (error == EEXIST || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) continue;
      errno = error;
      return last_reason();
    }
    folder_made(folder);
  }
  return {};
}

}  // namespace

}  // namespace platform
