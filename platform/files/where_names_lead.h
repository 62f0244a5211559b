// Where a name given to a tool leads: through its links to a path, or to one of the
// descriptors the program started with, the streams its caller (a shell) set up.
#pragma once

#include <string>
#include <utility>

namespace platform {

// Notes the descriptors open now as those the program started with: a tool calls it first
// thing in main. A name leading to one of them (/dev/stdout) is then that stream; one leading
// to a descriptor the program opened itself (with stdout closed, /dev/stdout leads to whatever
// file got fd 1) is closed to it, as is every such name before this is called.
void keep_started_descriptors();

// For the files room.

// Whether the program started with descriptor `fd`.
bool started(int fd);

// Points each descriptor the program started with that only reads the file `fd` is open on
// (the same device and inode: `< f` with `--log f`) at /dev/null instead, its number and
// close-on-exec flag kept: the kernel grants a write lease only while the file has no other
// open, counting the program's own reads, and there is nothing left to read there of what the
// caller's open found, the file emptied by the write's open. Whether any was. Where the caller
// keeps such an open too (one shared with another process), the file is still open elsewhere.
bool let_go_of_started_reads(int fd);

// The folder and the last name of `path` ("." for a name alone, "/" for one at the root).
std::pair<std::string, std::string> split(const std::string& path);

// `path` with every link and "." and ".." resolved; empty where it leads nowhere.
std::string real_path(const std::string& path);

// Where a name leads: the path at the end of its links (not a link, or nothing there yet), or
// one of the descriptors the program started with.
struct Place {
  std::string path;
  int descriptor = -1;  // -1: not a descriptor
  std::string why;      // why the links could not be followed; empty when they could
};
Place follow_links(std::string path);

}  // namespace platform
