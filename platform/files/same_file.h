// Whether two names a tool is given lead to one file, so that one output never writes over
// another, nor over a stream the tool prints to.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether two names lead to one file, the way write_output follows them: through links, hard
// links, mount points and the descriptor names (/dev/stdout, /dev/fd/N, another process's
// /proc/PID/fd/N, which leads to the pipe or socket itself), or by their folder's own rule of
// which names are one (case on FAT, exFAT and a case-folding ext4 folder, which also
// normalises Unicode), which the folder itself is asked: an empty file is made beside the
// first name and removed at once, the ending signals held. Where the folder cannot be asked (a
// folder the caller may not write, a full or read-only disk, names too long to ask with), what
// is there decides, as held_as_one in same_file.cpp sets out; names too long to ask with are
// two unless they are the same name in another case (Unicode's simple case folding), folders
// and all. False when either leads nowhere it could be written, or is a character device
// (/dev/null, a terminal), which keeps nothing for one output to write over.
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
