// The tools' files in the web build, whose lesson-replay runs under node (its file system
// reached directly, NODERAWFS): what output_file.h, same_file.h, where_names_lead.h and
// signal_take_back.h promise, as far as node lets a program see. Node gives no leases, no
// signals to a WebAssembly program and no /proc of the program's own (node's is its), so:
// - a name is followed through its links as the native tool follows it, to a descriptor
//   (/dev/stdout, /dev/fd/N, /proc/self/fd/N, a link to one) or to a path;
// - a file is written as `>` writes it, a dangling link's target made; a failed write takes
//   back the regular file it made or emptied (emptied, then removed where it made it, the
//   links to it kept), there being no lease to show another writer, and leaves a device
//   (/dev/full) as it is;
// - the standard streams are node's own: a name of descriptor 1 or 2 is written to them, and a
//   name of another descriptor open on a regular file (`3>>x`) to that descriptor itself, at
//   its position; a failed write there is counted as the desktop's line counts it, and never
//   cut back. A standard stream the caller closed, which node opens on /dev/null as it starts,
//   is told by that open (read and write, where a shell's `>/dev/null` only writes) and
//   refused as the native tool refuses a closed one. A descriptor open on anything else (a
//   pipe, a terminal) is opened again by its name;
// - any other name of the regular file a standard stream goes to (`--log x > x`, a link to x,
//   /dev/fd/3 after `>x 3>x`) is that stream's file, written over by the program's prints: node
//   tells no open from another (/dev/fd/3 after `3>&1` too is counted as another open);
// - two names are one file where they lead to one inode, or, where neither leads to a file
//   yet, where the folder holds them as one: it is asked, as same_file.cpp asks it, with an
//   empty file made beside the first and looked up beside the second.
#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/stream_writes.h"
#include "platform/files/output_file.h"
#include "platform/files/same_file.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/where_names_lead.h"

namespace platform {
namespace {

// Where `name` leads, followed through its links as follow_links (where_names_lead.h) follows
// them: the descriptor a name in node's own descriptor folder is (/dev/fd/3, /proc/self/fd/1),
// or else -1 with the path at the end of the links in `out`; -2 for links without end (ELOOP),
// -3 for a path longer than `size`.
EM_JS(int, node_follow_links, (const char* name, char* out, int size), {
  const fs = require('fs');
  const path = require('path');
  const own = [];
  for (const folder of ['/proc/self/fd', '/proc/thread-self/fd']) {
    try { own.push(fs.realpathSync(folder)); } catch (e) {}
  }
  let at = UTF8ToString(name);
  for (let hops = 0; hops <= 40; ++hops) {
    const folder = path.dirname(at);
    const last = path.basename(at);
    if (/^[0-9]{1,9}$/.test(last) && !at.endsWith('/')) {
      try {
        if (own.includes(fs.realpathSync(folder))) return Number(last);
      } catch (e) {}
    }
    let target = null;  // where it links to; null for no link
    try {
      if (fs.lstatSync(at).isSymbolicLink()) target = fs.readlinkSync(at);
    } catch (e) {}
    if (target === null) {
      if (lengthBytesUTF8(at) >= size) return -3;
      stringToUTF8(at, out, size);
      return -1;
    }
    at = target.startsWith('/') ? target : folder + '/' + target;
  }
  return -2;
});

// Whether node's descriptor `fd` (1 or 2) is the open of /dev/null node made as it started, the
// caller having closed it: one that reads and writes (a shell's `>/dev/null` only writes).
EM_JS(int, node_opened_closed_stream, (int fd), {
  const fs = require('fs');
  try {
    const stream = fs.fstatSync(fd);
    if (!stream.isCharacterDevice() || stream.rdev !== fs.statSync('/dev/null').rdev) return 0;
    const lines = fs.readFileSync('/proc/self/fdinfo/' + fd, 'latin1').split(String.fromCharCode(10));
    const flags = lines.find((line) => line.startsWith('flags:'));
    return flags && (parseInt(flags.slice(6).trim(), 8) & 3) === 2 ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// Makes node's descriptor `fd` (3 and up), where it is open on a regular file, a stream of the
// program's too, written at the descriptor's own position as node's standard streams are (the
// shape NODERAWFS gives those); whether it is. None of node's own descriptors is a regular
// file: one that is was handed to node by its caller.
EM_JS(int, node_file_stream, (int fd), {
  try {
    if (!require('fs').fstatSync(fd).isFile()) return 0;
  } catch (e) {
    return 0;
  }
  const stream = FS.streams[fd];
  if (stream) return stream.nfd === fd && !stream.seekable ? 1 : 0;
  FS.streams[fd] = {fd: fd, nfd: fd, position: 0, path: "", flags: 1, seekable: false};
  return 1;
});

// Whether `path` leads to the regular file that node's own descriptor `fd` (a standard stream
// it started with) is open on: the program's fstat of its standard streams knows no file, so
// node is asked.
EM_JS(int, node_stream_file_named, (const char* path, int fd), {
  const fs = require('fs');
  try {
    const stream = fs.fstatSync(fd);
    const named = fs.statSync(UTF8ToString(path));
    return stream.isFile() && named.dev === stream.dev && named.ino === stream.ino ? 1 : 0;
  } catch (e) {
    return 0;  // either leads nowhere: no file of the stream's
  }
});

std::string write_stream(int fd, std::string_view bytes) {
  if (write_counted(fd, bytes)) return {};
  return std::strerror(errno) + reached_the_stream(fd);
}

// Writes the file at `path`, the end of a name's links, as `>` does: made where nothing is
// there, else emptied. A failed write takes back a regular file, emptied, then removed where
// it was made (a link that led to it kept).
std::string write_file(const std::string& path, std::string_view bytes) {
  struct stat before {};
  const bool existed = ::stat(path.c_str(), &before) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL), 0666);
  if (fd < 0) return std::strerror(errno);
  // The failure kept as a number until the file is taken back: a message made first could
  // run out of memory and leave the failed write behind.
  int failure = write_all(fd, bytes) ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  if (existed && !S_ISREG(before.st_mode)) return std::strerror(failure);  // a device keeps no write
  // Emptied first, so that no other name of the file keeps a failed write.
  if (::truncate(path.c_str(), 0) != 0 || (!existed && ::unlink(path.c_str()) != 0))
    return std::string(std::strerror(failure)) + " (it could not be taken back: " + std::strerror(errno) + ")";
  return std::strerror(failure);
}

// Writes to the descriptor `fd` a name led to: a standard stream, or a regular file's
// descriptor handed to node, itself; a pipe or a terminal by the name again.
std::string write_descriptor(const Place& place, std::string_view bytes) {
  const int fd = place.descriptor;
  if (fd == 1 || fd == 2) return node_opened_closed_stream(fd) ? std::strerror(EBADF) : write_stream(fd, bytes);
  if (fd >= 3 && node_file_stream(fd)) return write_stream(fd, bytes);
  return write_file(place.path, bytes);
}

// Asks the folders whether they hold the names at `a` and `b`, where nothing is yet, as one
// file, as ask_folders in same_file.cpp asks them: an empty file named '.', six letters or
// digits, '.' and a's last name made in a's folder, the name made so from b's last name looked
// up in b's, the file removed at once. Empty where it cannot be asked.
std::optional<bool> held_as_one(const std::string& a, const std::string& b) {
  const auto probe_name = [](const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::tuple{folder + (folder.ends_with('/') ? "." : "/."), last};
  };
  const auto [a_folder, a_last] = probe_name(a);
  const auto [b_folder, b_last] = probe_name(b);
  std::string made = a_folder + "XXXXXX." + a_last;
  const int fd = ::mkostemps(made.data(), static_cast<int>(a_last.size() + 1), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const std::string looked_up = b_folder + made.substr(a_folder.size(), 6) + "." + b_last;
  struct stat st {};
  const bool found = ::lstat(looked_up.c_str(), &st) == 0;
  const bool closed = ::close(fd) == 0;
  if (::unlink(made.c_str()) != 0 || !closed) return std::nullopt;
  return found;
}

}  // namespace

void take_back_writes_on_signals() {}  // node delivers no signal to the program
void keep_started_descriptors() {}
void ignore_file_size_signal() {}

// Followed by node, in whose descriptor folder a name is any descriptor node has: node's own
// too, which write_descriptor writes to only where they are a standard stream or a file's.
Place follow_links(std::string path) {
  std::string out(PATH_MAX, '\0');
  const int led = node_follow_links(path.c_str(), out.data(), static_cast<int>(out.size()));
  if (led == -2) return {path, -1, std::strerror(ELOOP)};
  if (led == -3) return {path, -1, std::strerror(ENAMETOOLONG)};
  if (led >= 0) return {path, led, {}};
  out.resize(std::strlen(out.c_str()));
  return {out, -1, {}};
}

std::string write_output(const std::string& path, std::string_view bytes) {
  const Place place = follow_links(path);
  if (!place.why.empty()) return place.why;
  if (place.descriptor >= 0) return write_descriptor(place, bytes);
  return write_file(place.path, bytes);
}

bool name_one_file(const std::string& a, const std::string& b) {
  const Place first = follow_links(a);
  const Place second = follow_links(b);
  struct stat sa {}, sb {};
  const bool a_there = ::stat(a.c_str(), &sa) == 0;
  const bool b_there = ::stat(b.c_str(), &sb) == 0;
  if (a_there && b_there) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino && !S_ISCHR(sa.st_mode);
  if (a_there || b_there || !first.why.empty() || !second.why.empty() || first.descriptor >= 0 ||
      second.descriptor >= 0)
    return false;
  return held_as_one(first.path, second.path).value_or(first.path == second.path);
}

std::string_view standard_stream_named(const std::string& path) {
  const int fd = follow_links(path).descriptor;
  if (fd == 1 || fd == 2) return {};  // the stream's own name writes to the stream itself
  if (node_stream_file_named(path.c_str(), 1)) return "standard output";
  if (node_stream_file_named(path.c_str(), 2)) return "standard error";
  return {};
}

bool writes_to_standard_output(const std::string& path) { return follow_links(path).descriptor == 1; }

}  // namespace platform
