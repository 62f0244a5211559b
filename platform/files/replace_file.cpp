#include "platform/files/replace_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/core/command_line.h"
#include "platform/core/out_of_memory.h"
#include "platform/files/ending_signals.h"
#include "platform/files/output_file.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/where_names_lead.h"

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

// Everything the replacement of a record holds while it is under way, for a process that ends
// before the record is in place (a signal's handler, memory run out): set and cleared only with
// the ending signals held, so that a handler finds it whole or not at all.
struct ReplacementUnderWay {
  char temporary[PATH_MAX] = {};  // the temporary file, while temporary_pending
  volatile std::sig_atomic_t temporary_pending = 0;
  // The folders made for the record: the path of the deepest, and the lengths of it and of the
  // first made (each made one is a folder of the next), while folders_pending.
  char folders[PATH_MAX] = {};
  std::size_t deepest = 0, first = 0;
  volatile std::sig_atomic_t folders_pending = 0;
};
ReplacementUnderWay under_way;

std::string make_folders(const std::string& path);
void remove_made_folders();
void remove_temporary_file();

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
    const EndingSignalsHeld held;
    if (std::string why = make_folders(place.path); !why.empty()) {
      remove_made_folders();
      return why;
    }
    fd = ::mkstemp(temp.data());
    if (fd < 0) {
      const std::string why = last_reason();
      remove_made_folders();
      return why;
    }
    if (temp.size() < sizeof under_way.temporary) {
      std::memcpy(under_way.temporary, temp.c_str(), temp.size() + 1);
      under_way.temporary_pending = 1;
      first_when_out_of_memory(remove_temporary_file);  // not left behind when memory runs out
    }
  }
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
  if (!why.empty()) {
    ::unlink(temp.c_str());
    remove_made_folders();
  }
  under_way.temporary_pending = 0;
  under_way.folders_pending = 0;  // they hold the record now
  return why;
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

void take_back_record_on_signal() { remove_temporary_file(); }

namespace {

// Makes the folders of `path` that are not there yet, noting those it made; the reason one
// could not be made, empty when all are there. The ending signals must be held.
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
    if (folder.size() >= sizeof under_way.folders) continue;  // unreachable: the system takes no such path
    std::memcpy(under_way.folders, folder.c_str(), folder.size() + 1);
    under_way.deepest = folder.size();
    if (!under_way.folders_pending) under_way.first = folder.size();
    under_way.folders_pending = 1;
  }
  return {};
}

// Removes the folders make_folders made, deepest first, while they are empty (another run may
// have put its record in one meanwhile); only rmdir(2), for a signal's handler too.
void remove_made_folders() {
  for (std::size_t end = under_way.deepest; under_way.folders_pending && end >= under_way.first && end > 0;) {
    under_way.folders[end] = '\0';
    if (::rmdir(under_way.folders) != 0) break;
    do --end;
    while (end > 0 && under_way.folders[end] != '/');
  }
  under_way.folders_pending = 0;
}

// Removes the temporary file of a record being written, if there is one, and the folders made
// for it while they are empty; only unlink(2) and rmdir(2), for a process that is ending (a
// signal's handler, memory run out).
void remove_temporary_file() {
  if (under_way.temporary_pending) ::unlink(under_way.temporary);
  under_way.temporary_pending = 0;
  remove_made_folders();
}

}  // namespace

}  // namespace platform
