#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/kcmp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/painter.h"
#include "platform/files/ending_signals.h"
#include "platform/files/write_lease.h"

namespace platform {

namespace {

std::string last_reason() { return std::strerror(errno); }

// The descriptors the program started with, those its caller (a shell) set up, as
// keep_started_descriptors() read them; none until it is called.
std::vector<int> started_with;

// Whether the program started with descriptor `fd`.
bool started(int fd) { return std::find(started_with.begin(), started_with.end(), fd) != started_with.end(); }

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
      if (!started(fd)) return {path, -1, std::strerror(EBADF)};  // not set up by the caller: closed to it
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

// All the ending signals, to hold them back or to block them in a handler.
sigset_t ending_set() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int sig : ending_signals()) ::sigaddset(&set, sig);
  return set;
}

// Holds the ending signals back while it lives: one that comes meanwhile is handled after.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    const sigset_t set = ending_set();
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// A regular file that write_output is writing, as much as taking back this run's bytes needs:
// where they are, and whether bytes not the run's were seen among them. It is changed only
// with the ending signals held, so that a signal's handler finds it whole.
struct Output {
  int fd = -1;
  bool stream = false;    // a descriptor the caller set up: cut back to `first`, its position too
  char created[PATH_MAX] = {};  // the name of a file made here, removed when taken back; "" if none
  off_t first = -1, end = -1;   // this run's bytes (-1 before a stream's first write lands)
  bool others = false;    // bytes not this run's are in it: a write landed apart from the others
};

// The Output being written, for the signals' handler; pending while output_pending is set.
Output output;
volatile std::sig_atomic_t output_pending = 0;

// Starts noting a write to the regular file `fd` in `output`, pending for the handler, under a
// write lease where one is granted (write_lease.h); `shared`: the open is another process's
// too. The ending signals must be held.
void start_output(int fd, bool stream, bool shared, const std::string& created) {
  output = Output{};
  output.fd = fd;
  output.stream = stream;
  if (created.size() < sizeof output.created) std::memcpy(output.created, created.c_str(), created.size() + 1);
  take_write_lease(fd, shared);
  if (!stream) {  // emptied or made by the open: bytes found there under the lease are another's
    output.first = output.end = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != 0) output.others = true;
  }
  output_pending = 1;
}

// Writes every byte of `bytes` to output's file, as write_all does, noting where each write
// landed: one that did not land where the run's last ended shows bytes of another's between.
// Each write is of a MiB at most, so that an ending signal, held back during it, is not kept
// waiting long. False, with errno set, when a write fails.
bool write_noting(std::string_view bytes) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  while (!bytes.empty()) {
    const EndingSignalsHeld held;
    const ssize_t n = ::write(output.fd, bytes.data(), std::min(bytes.size(), kPiece));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    const off_t at = ::lseek(output.fd, 0, SEEK_CUR) - n;
    if (output.first < 0) output.first = output.end = at;
    if (at != output.end) output.others = true;
    output.end = at + n;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Takes back what output's run wrote to its file, where it can prove the bytes its own: none
// seen of another's, the file's size where the run's last byte ended, and the lease held
// unbroken since before the run's first byte, so that no other process has opened the file.
// The lease is kept from that look through the cut, then released. A file made here is
// removed, one that was there left empty as `>` leaves it, a stream cut back to where the
// run's bytes began. Null when taken back; else why the file was left. Only calls that a
// signal's handler may make; the ending signals must be held.
const char* take_back() {
  const LeaseKept kept;
  const char* left = nullptr;
  struct stat now {};
  if (output.first < 0) {
    // nothing written yet: nothing to take back
  } else if (output.others || ::fstat(output.fd, &now) != 0 || now.st_size != output.end) {
    left = "another writer has written to it";
  } else if (const Lease lease = write_lease_now(); lease != Lease::held) {
    left = left_for(lease);
  } else {
    struct stat named {};
    if (output.created[0] != '\0' && ::lstat(output.created, &named) == 0 && named.st_dev == now.st_dev &&
        named.st_ino == now.st_ino) {
      if (::unlink(output.created) != 0) left = "it could not be removed";
    } else if (::ftruncate(output.fd, output.first) != 0) {
      left = "it could not be cut back";
    } else if (output.stream) {
      ::lseek(output.fd, output.first, SEEK_SET);
    }
  }
  (void)release_write_lease();  // the cut is done: nothing more to do for what could not be
  output_pending = 0;
  return left;
}

// The reason a write failed (`why`), and why the file was left as it is where it was.
std::string failed(std::string why, const char* left) {
  if (left) why += std::string(" (left as it is: ") + left + ")";
  return why;
}

// Ends the write of output's file where nothing is to be taken back: the lease released,
// nothing pending.
void end_output() {
  const EndingSignalsHeld held;
  (void)release_write_lease();  // the write is done: nothing more to do for what could not be
  output_pending = 0;
}

// Writes `bytes` to output's file (start_output), taking them back when a write fails; the
// reason it failed, empty when written. After a failure nothing is pending; after a write the
// lease is still held, until the caller ends the write (end_output, close_output).
std::string write_started_output(std::string_view bytes) {
  if (write_noting(bytes)) return {};
  const std::string why = last_reason();
  const EndingSignalsHeld held;
  return failed(why, take_back());
}

// Closes output's file, which write_output opened, and ends its write. A file system may
// refuse at the close what it had taken (a network one's flush): the write then failed, and
// is taken back through a copy of the descriptor, which keeps the open, and the lease on it,
// past the close.
std::string close_output(int fd) {
  int copy = -1;
  {
    const EndingSignalsHeld held;
    copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0) {
      output.fd = copy;
      move_write_lease(copy);
    }
  }
  if (copy < 0) end_output();  // the close may end the lease: nothing to take back through after it
  std::string why;
  if (::close(fd) != 0) {
    why = last_reason();
    const EndingSignalsHeld held;
    why = failed(why, copy >= 0 ? take_back() : "it could not be kept open to be taken back");
  }
  if (copy >= 0) {
    end_output();
    ::close(copy);
  }
  return why;
}

// Writes to a descriptor the caller set up, at its own position (the end, for one opened to
// append); a regular file is cut back to where this run's bytes began when it fails.
std::string write_to_descriptor(int fd, std::string_view bytes) {
  std::fflush(nullptr);  // what the program printed before comes first
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return write_all(fd, bytes) ? "" : last_reason();
  const bool shared = open_shared_with_another_process(fd);
  {
    const EndingSignalsHeld held;
    start_output(fd, true, shared, "");
  }
  std::string why = write_started_output(bytes);
  if (why.empty()) end_output();
  return why;
}

// The temporary file write_file is writing, for a process that ends before renaming it (a
// signal, memory run out): its name, set and cleared only with the ending signals blocked, so
// that a handler finds it whole or not at all.
char pending_temporary[PATH_MAX];
volatile std::sig_atomic_t temporary_pending = 0;

void remove_made_folders();

// Removes the temporary file of a record being written, if there is one, and the folders made
// for it while they are empty; only unlink(2) and rmdir(2), for a process that is ending (a
// signal's handler, memory run out).
void remove_temporary_file() {
  if (temporary_pending) ::unlink(pending_temporary);
  temporary_pending = 0;
  remove_made_folders();
}

// What each ending signal did before take_back_writes_on_signals handled it: the default, or
// a handler set earlier (a sanitizer's), which it does again once the write is taken back.
struct sigaction ending_before[NSIG];

// A fault of the program's own: the instruction that made it makes it again when it runs again.
bool fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE; }

// A handler of the ending signals: takes back the write under way (a record's temporary file,
// a write_output file), then lets the signal end the process as it would have.
void take_back_and_end(int sig, siginfo_t* info, void*) {
  remove_temporary_file();
  if (output_pending) (void)take_back();
  (void)release_write_lease();  // a stream's open outlives the process: its lease would keep others waiting
  output_pending = 0;
  ::sigaction(sig, &ending_before[sig], nullptr);
  // A fault the kernel found comes again, with what it found, to what handled it before; any
  // other signal is raised again, delivered as this handler returns.
  if (info && info->si_code > 0 && fault(sig)) return;
  ::raise(sig);
}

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

// What a folder said of two names.
enum class Held { as_one, as_two, unasked };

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

// Whether the folder holds two names that no device and inode tell as one, `a` and `b`, as one
// file: asked of the folders (ask_folders), in a's folder first, then in b's. Where neither
// can be asked, it decides so as never to let two outputs write over each other:
//   - one name there and the other not: two, since a folder that held them as one would have
//     found the other too;
//   - neither there: two where one of the folders takes no new file (the caller may not write
//     it, its file system is read-only or full), for that name then cannot be written at all;
//     else one (a name too long with the six letters);
//   - both there: one unless each is spelled as its folders hold it, every name along its path
//     itself in its folder's listing; a name the folder found by a rule of its own (another
//     case) may be the other.
bool held_as_one(const Identity& a, const Identity& b) {
  if (a.place.folder.empty() || b.place.folder.empty() || a.place.device != b.place.device) return false;
  bool no_new_file = false;
  for (const auto& [first, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    int not_made = 0;
    if (const Held held = ask_folders(first->place, second->place, not_made); held != Held::unasked)
      return held == Held::as_one;
    no_new_file = no_new_file || not_made == EACCES || not_made == EPERM || not_made == EROFS ||
                  not_made == ENOSPC || not_made == EDQUOT;
  }
  const bool a_there = a.name.empty(), b_there = b.name.empty();
  if (a_there != b_there) return false;
  if (!a_there) return !no_new_file;
  return !spelled_as_held(a.place) || !spelled_as_held(b.place);
}

// Whether `a` and `b` are one file: the same device and inode (and last name, where nothing is
// yet), or held as one by their folder.
bool one_file(const Identity& a, const Identity& b) {
  return (a.device == b.device && a.inode == b.inode && a.name == b.name) || held_as_one(a, b);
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

// The folders write_file made for the record it is writing, for a process that ends before
// the record is in them: the path of the deepest, and the lengths of it and of the first made
// (each made one is a folder of the next), set and cleared only with the ending signals
// blocked.
char made_folders[PATH_MAX];
std::size_t made_end = 0, made_first = 0;
volatile std::sig_atomic_t folders_pending = 0;

// Makes the folders of `path` that are not there yet, noting those it made in made_folders;
// the reason one could not be made, empty when all are there. The ending signals must be held.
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
    if (folder.size() >= sizeof made_folders) continue;  // unreachable: the system takes no such path
    std::memcpy(made_folders, folder.c_str(), folder.size() + 1);
    made_end = folder.size();
    if (!folders_pending) made_first = folder.size();
    folders_pending = 1;
  }
  return {};
}

// Removes the folders make_folders made, deepest first, while they are empty (another run may
// have put its record in one meanwhile); only rmdir(2), for a signal's handler too.
void remove_made_folders() {
  for (std::size_t end = made_end; folders_pending && end >= made_first && end > 0;) {
    made_folders[end] = '\0';
    if (::rmdir(made_folders) != 0) break;
    do --end;
    while (end > 0 && made_folders[end] != '/');
  }
  folders_pending = 0;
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
  // Opened without waiting: a named pipe's open for reading waits for a writer, and what is
  // opened is looked at before it is read, so that no name swapped in after a look can make
  // it wait. Only a lease another process holds on a regular file refuses such an open; the
  // open that waits for the lease to be given up is bounded by the system (lease-break-time).
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EWOULDBLOCK) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return last_reason();
  struct stat st {};
  std::string why;
  if (::fstat(fd, &st) != 0) why = last_reason();
  else if (S_ISDIR(st.st_mode)) why = std::strerror(EISDIR);
  else if (!S_ISREG(st.st_mode)) why = std::string(kind_of_file(st.st_mode)) + ", not a regular file";
  if (!why.empty()) {
    ::close(fd);
    return why;
  }
  // Read straight into the text, a piece at a time: no buffer of its own on the stack.
  constexpr std::size_t kPiece = 65536;
  for (;;) {
    const std::size_t had = text.size();
    text.resize(had + kPiece);
    const ssize_t n = ::read(fd, text.data() + had, kPiece);
    const int error = errno;
    text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
    if (n < 0) {
      if (error == EINTR) continue;
      ::close(fd);
      return std::strerror(error);
    }
  }
  ::close(fd);
  return {};
}

std::string_view kind_of_file(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return {};
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a named pipe";
    case S_IFSOCK: return "a socket";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFLNK: return "a symbolic link";
  }
  return "a special file";
}

std::string case_folded(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void ignore_file_size_signal() { ::signal(SIGXFSZ, SIG_IGN); }

void take_back_writes_on_signals() {
  for (const int sig : ending_signals()) {
    struct sigaction was {};
    if (::sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;  // ignored by the caller: kept so
    ending_before[sig] = was;
    struct sigaction a {};
    a.sa_sigaction = take_back_and_end;
    a.sa_flags = SA_SIGINFO | SA_ONSTACK;  // on the stack set for a stack run short, if there is one
    a.sa_mask = ending_set();
    add_lease_signals(&a.sa_mask);  // the lease kept through a take-back
    ::sigaction(sig, &a, nullptr);
  }
}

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

std::string write_output(const std::string& path, std::string_view bytes) {
  ignore_file_size_signal();
  const Place place = follow_links(path);
  if (!place.why.empty()) return place.why;
  if (place.descriptor >= 0) return write_to_descriptor(place.descriptor, bytes);

  // What is there is opened as the system finds it (not with the ending signals held: a pipe's
  // open waits for its reader); what is not is made where the links lead, known to be made
  // here so that a failure or a signal can take it away again.
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const EndingSignalsHeld held;
    fd = ::open(place.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    if (fd >= 0) start_output(fd, false, false, place.path);
    errno = error;
  }
  if (fd < 0 && errno == EEXIST) fd = ::open(place.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // made meanwhile
  if (fd < 0) return last_reason();
  if (!output_pending) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      std::string why = write_all(fd, bytes) ? "" : last_reason();
      if (::close(fd) != 0 && why.empty()) why = last_reason();
      return why;
    }
    const EndingSignalsHeld held;
    start_output(fd, false, false, "");  // emptied by the open: as `>` leaves it when taken back
  }
  std::string why = write_started_output(bytes);
  if (!why.empty()) {
    ::close(fd);
    return why;
  }
  return close_output(fd);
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
    if (temp.size() < sizeof pending_temporary) {
      std::memcpy(pending_temporary, temp.c_str(), temp.size() + 1);
      temporary_pending = 1;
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
  temporary_pending = 0;
  folders_pending = 0;  // they hold the record now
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

}  // namespace platform
