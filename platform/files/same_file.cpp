#include "platform/files/same_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/core/text.h"
#include "platform/files/ending_signals.h"
#include "platform/files/where_names_lead.h"

namespace platform {

namespace {

// Where a file is, or is to be made, on disk: the folder its name is in, as the name spells it
// with its links followed, and its last name. Only a regular file, or a name where nothing is
// yet, has one: the place write_output makes or empties. A pipe, a socket, a folder, or a file
// reached through /proc's link to a removed one has none.
struct OnDisk {
  std::string folder;  // empty where there is no such place
  std::string last;
  dev_t device = 0;  // the folder's
};

// What a name leads to, to tell two names of one file: its device and inode or, where nothing
// is yet, its folder's device and inode and its last name; and its place on disk, to ask the
// folder. Numbers, so that two mount points of one folder, hard links and the descriptor names
// agree. Numbers do not say all: a folder may hold two names as one file by a rule of its own
// (FAT, exFAT and a case-folding ext4 folder fold case, some also normalise Unicode), which
// no one outside it can spell, and a file system served by a process of its own (FUSE) may
// give each name of one file, or of one folder ("D/" and "d/"), an inode number of its own.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // empty for a file that is there; else the last name
  OnDisk place;
};

std::optional<Identity> identity(const std::string& path, const Place& place);
std::optional<Identity> identity(const std::string& path);
Identity identity_of(const struct stat& st, int fd);
bool one_file(const Identity& a, const Identity& b);
bool one_open(int a, int b);
bool held_as_one(const Identity& a, const Identity& b);

}  // namespace

bool name_one_file(const std::string& a, const std::string& b) {
  const std::optional<Identity> first = identity(a);
  const std::optional<Identity> second = identity(b);
  return first && second && one_file(*first, *second);
}

std::string_view standard_stream_named(const std::string& path) {
  const Place place = follow_links(path);
  const std::optional<Identity> named = identity(path, place);
  if (!named) return {};
  for (const auto& [fd, stream] : {std::pair{STDOUT_FILENO, "standard output"}, std::pair{STDERR_FILENO, "standard error"}}) {
    struct stat st {};
    if (!started(fd) || ::fstat(fd, &st) != 0 || !one_file(identity_of(st, fd), *named)) continue;
    // The stream's own open (/dev/stdout, /dev/fd/3 after `3>&1`) writes where the stream does,
    // its bytes in turn with the program's; another open of its file writes over them.
    if (place.descriptor < 0 || !one_open(place.descriptor, fd)) return stream;
  }
  return {};
}

bool writes_to_standard_output(const std::string& path) {
  const Place place = follow_links(path);
  return place.descriptor >= 0 && started(STDOUT_FILENO) && one_open(place.descriptor, STDOUT_FILENO);
}

std::string case_folded(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {

// Whether `a` and `b` are one file: the same device and inode (and last name, where nothing is
// yet), or held as one by their folder.
bool one_file(const Identity& a, const Identity& b) {
  return (a.device == b.device && a.inode == b.inode && a.name == b.name) || held_as_one(a, b);
}

// What a folder said of two names.
enum class Held { as_one, as_two, unasked };
Held ask_folders(const OnDisk& a, const OnDisk& b, int& not_made);
bool same_but_for_case(const OnDisk& a, const OnDisk& b);
bool spelled_as_held(const OnDisk& at);

// Whether the folder holds two names that no device and inode tell as one, `a` and `b`, as one
// file: asked of the folders (ask_folders), in a's folder first, then in b's. Where neither
// can be asked, it decides so as never to let two outputs write over each other:
//   - names too long to ask with: two unless they are the same name in another case, which a
//     folder that folds case holds as one;
//   - one name there and the other not: two, since a folder that held them as one would have
//     found the other too;
//   - neither there: two where one of the folders takes no new file (the caller may not write
//     it, its file system is read-only or full), for that name then cannot be written at all;
//     else one (names the same but for case, too long with the six letters);
//   - both there: one unless each is spelled as its folders hold it, every name along its path
//     itself in its folder's listing; a name the folder found by a rule of its own (another
//     case) may be the other.
bool held_as_one(const Identity& a, const Identity& b) {
  if (a.place.folder.empty() || b.place.folder.empty() || a.place.device != b.place.device) return false;
  bool no_new_file = false, too_long = false;
  for (const auto& [first, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    int not_made = 0;
    if (const Held held = ask_folders(first->place, second->place, not_made); held != Held::unasked)
      return held == Held::as_one;
    no_new_file = no_new_file || not_made == EACCES || not_made == EPERM || not_made == EROFS ||
                  not_made == ENOSPC || not_made == EDQUOT;
    too_long = too_long || not_made == ENAMETOOLONG;
  }
  if (too_long && !same_but_for_case(a.place, b.place)) return false;
  const bool a_there = a.name.empty(), b_there = b.name.empty();
  if (a_there != b_there) return false;
  if (!a_there) return !no_new_file;
  return !spelled_as_held(a.place) || !spelled_as_held(b.place);
}

// Asks the folders whether they hold the names `a` and `b` as one file. Made in a's folder, an
// empty file named '.', six letters or digits that make it new there, '.' and a's last name;
// looked up in b's folder, the name made the same way from b's last name; the file removed at
// once, all with the ending signals held. A folder's rule for which names are one (case,
// Unicode normalisation) acts on each character as it does whatever stands before it, so the
// two names made are one file exactly where the two last names are; the last name stays at
// the end, where a rule for a name's end (dropping trailing dots) meets it too. Unasked, with
// `not_made` the reason, where no such file can be made (a folder the caller may not write, a
// full disk, a name too long with the six letters), or the lookup has no answer.
Held ask_folders(const OnDisk& a, const OnDisk& b, int& not_made) {
  const auto probe_name = [](const OnDisk& place) {
    std::string name = (place.folder == "/" ? "" : place.folder) + "/.";
    const std::size_t picked = name.size();
    name += "XXXXXX." + place.last;
    return std::pair{name, picked};
  };
  auto [made, picked] = probe_name(a);
  auto [looked_up, picked_there] = probe_name(b);
  const EndingSignalsHeld held;  // and nothing from its making to its removal allocates
  const int fd = ::mkostemps(made.data(), static_cast<int>(a.last.size() + 1), O_CLOEXEC);
  if (fd < 0) {
    not_made = errno;
    return Held::unasked;
  }
  std::copy_n(made.begin() + static_cast<std::ptrdiff_t>(picked), 6,
              looked_up.begin() + static_cast<std::ptrdiff_t>(picked_there));
  struct stat st {};
  const bool found = ::fstatat(AT_FDCWD, looked_up.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  const int lookup_error = errno;
  const bool closed = ::close(fd) == 0;
  const bool removed = ::unlink(made.c_str()) == 0;
  // A file the system would not close or remove again makes an answer not to trust.
  if (!closed || !removed || (!found && lookup_error != ENOENT)) {
    not_made = closed && removed ? lookup_error : EIO;
    return Held::unasked;
  }
  return found ? Held::as_one : Held::as_two;
}

// `name`'s characters in one case (Unicode's simple folding, C.UTF-8's tables: towupper then
// towlower), bytes that are no UTF-8 kept apart from every character.
std::u32string folded(std::string_view name) {
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u32string out;
  for (std::size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    const std::size_t n = text::decode(name, i, cp);
    if (n == 1 && static_cast<unsigned char>(name[i]) >= 0x80) {
      out += static_cast<char32_t>(0x110000 + static_cast<unsigned char>(name[i]));  // no character
    } else if (utf8) {
      out += static_cast<char32_t>(::towlower_l(::towupper_l(static_cast<wint_t>(cp), utf8), utf8));
    } else {
      out += cp >= U'A' && cp <= U'Z' ? cp - U'A' + U'a' : cp;  // no Unicode tables here: ASCII's own
    }
    i += n;
  }
  return out;
}

// Whether the places `a` and `b` are the same name in another case: their last names, and
// their folders, which are one folder or spelled alike but for case from the root.
bool same_but_for_case(const OnDisk& a, const OnDisk& b) {
  if (folded(a.last) != folded(b.last)) return false;
  struct stat fa {}, fb {};
  if (::stat(a.folder.c_str(), &fa) == 0 && ::stat(b.folder.c_str(), &fb) == 0 && fa.st_dev == fb.st_dev &&
      fa.st_ino == fb.st_ino)
    return true;
  const std::string ra = real_path(a.folder), rb = real_path(b.folder);
  return !ra.empty() && folded(ra) == folded(rb);
}

// Whether `name` is itself in the listing of `folder`; false where it cannot be read to the
// name or to its end.
bool listed(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {  // null at the end and on a failure alike: not found
    if (name == e->d_name) {
      found = true;
      break;
    }
  }
  return ::closedir(dir) == 0 && found;
}

// Whether every name along the place `at`, from the root, its links resolved, is itself in its
// folder's listing: each folder found it as it is spelled, not by a rule of its own (another
// case, another normalisation). False where a listing cannot be read.
bool spelled_as_held(const OnDisk& at) {
  const std::string real = real_path(at.folder);
  if (!real.starts_with('/')) return false;
  const std::string path = (real == "/" ? "" : real) + "/" + at.last;
  for (std::size_t start = 1; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (!listed(start == 1 ? "/" : path.substr(0, start - 1), path.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// Whether the descriptors `a` and `b` are one open of a file (one a copy of the other, as `2>&1`
// makes them), sharing one position, rather than two opens of it, each writing at its own. The
// kernel tells (kcmp); where it will not, a seekable file's position moved through one shows
// through the other. False where nothing tells.
bool one_open(int a, int b) {
  if (a == b) return true;
  const pid_t self = ::getpid();
  if (const long same = ::syscall(SYS_kcmp, self, self, KCMP_FILE, a, b); same >= 0) return same == 0;
  const off_t at = ::lseek(a, 0, SEEK_CUR);
  if (at < 0 || ::lseek(b, 0, SEEK_CUR) != at) return false;
  const bool moved = ::lseek(a, at + 1, SEEK_SET) == at + 1 && ::lseek(b, 0, SEEK_CUR) == at + 1;
  const bool put_back = ::lseek(a, at, SEEK_SET) == at;
  return moved && put_back;
}

// The place on disk of `path`, where a name leads with its links followed, when a regular
// file is there (`st`) or nothing is yet (nullptr); none for anything else.
OnDisk on_disk(const std::string& path, const struct stat* st) {
  const auto [dir, last] = split(path);
  struct stat named {}, folder {};
  if (st && (!S_ISREG(st->st_mode) || ::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))) return {};
  if (last.empty() || last == "." || last == ".." || ::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
    return {};
  return {dir, last, folder.st_dev};
}

// The identity of this process's descriptor `fd`, open as `st`. Its place on disk is the path
// the system keeps for it, unless it keeps none (a pipe, a socket) or the file was removed.
Identity identity_of(const struct stat& st, int fd) {
  Identity id{st.st_dev, st.st_ino, {}, {}};
  std::string target(PATH_MAX, '\0');
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target.data(), target.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return id;
  target.resize(static_cast<std::size_t>(n));
  if (target.starts_with('/') && !target.ends_with(" (deleted)")) id.place = on_disk(target, &st);
  return id;
}

std::optional<Identity> identity(const std::string& path, const Place& place) {
  if (!place.why.empty()) return std::nullopt;
  struct stat st {};
  if (place.descriptor >= 0) {
    if (::fstat(place.descriptor, &st) != 0 || S_ISCHR(st.st_mode)) return std::nullopt;
    return identity_of(st, place.descriptor);
  }
  // A character device (/dev/null, a terminal) keeps nothing of what is written to it, so
  // two outputs sent there cannot write over each other: it is no file of its own here.
  // The name is followed as the system follows it: through /proc's descriptor links too,
  // which lead to a pipe or a socket where their text ("pipe:[...]") leads nowhere.
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISCHR(st.st_mode)) return std::nullopt;
    return Identity{st.st_dev, st.st_ino, {}, on_disk(place.path, &st)};
  }
  if (errno != ENOENT) return std::nullopt;
  const auto [dir, name] = split(place.path);
  if (name.empty() || name == "." || name == ".." || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return std::nullopt;
  return Identity{st.st_dev, st.st_ino, name, on_disk(place.path, nullptr)};
}

std::optional<Identity> identity(const std::string& path) { return identity(path, follow_links(path)); }

}  // namespace

}  // namespace platform
