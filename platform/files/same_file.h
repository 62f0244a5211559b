// Whether two names a tool is given lead to one file, so that one output never writes over
// another, nor over a stream the tool prints to.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether two names lead to one file, the way write_output follows them: through links, hard
// links, mount points and the descriptor names (/dev/stdout, /dev/fd/N, another process's
// /proc/PID/fd/N, which leads to the pipe or socket itself), compared by device and inode (a
// name where nothing is yet, by its folder's and its last name). Where those differ, and both
// lead to a regular file or to nothing yet, in folders on one device, the folder is asked:
// its rule of which names are one is its own (case on FAT, exFAT and a case-folding ext4
// folder, which also normalises Unicode), and a file system served by a process of its own
// (FUSE) may give each name of one file an inode number of its own. An empty file named '.',
// six letters or digits, '.' and the first last name is made in the first folder, the name
// made alike from the second last name looked up in the second, and the file removed at once,
// the ending signals held. Where no such file can be made in either folder, the names decide:
//   - names too long to make such a file with are two unless they are the same name in
//     another case (Unicode's simple case folding), folders and all;
//   - a folder the caller may not write, a full or read-only file system, and names the same
//     but for case that are too long: a name there and a name not there are two files; two
//     names not there are two where either folder takes no new file, else one; two names there
//     are one unless each is in its folder's listing as it is spelled, and so is each folder
//     along its path.
// False when either leads nowhere it could be written, or is a character device (/dev/null, a
// terminal), which keeps nothing for one output to write over.
bool name_one_file(const std::string& a, const std::string& b);

// The standard stream ("standard output" or "standard error") whose file `path` leads to by
// another way than the stream itself, as name_one_file compares (the stream's file by the path
// the system keeps for its open): a file written through a name of its own, or through another
// descriptor that is another open of it (`3>f >f`, `/dev/stderr` after `>f 2>f`), while the
// program prints to it as a stream, the two over each other. Empty when none: a descriptor
// that is the stream's own open (/dev/stdout, /dev/fd/2, /dev/fd/3 after `3>&1`, /dev/stderr
// after `2>&1`) writes to it as the caller set it up, in turn with what the program prints, and
// a stream the program did not start with is no file of the caller's. Where the system cannot
// tell two opens from one, they count as two.
std::string_view standard_stream_named(const std::string& path);

// Whether write_output writes `path` to the program's standard output itself: a name of a
// descriptor the program started with that is stdout's own open (/dev/stdout, /dev/fd/3 after
// `3>&1`). A tool whose write there failed writes nothing more to that stream.
bool writes_to_standard_output(const std::string& path);

// `name` with its ASCII letters in lower case, for the run list's own rule (names equal so are
// refused as one record there); name_one_file asks the folder instead.
std::string case_folded(std::string_view name);

}  // namespace platform
