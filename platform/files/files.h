// Whole files for the tools: read in one piece, and written in one of two ways. A file named
// on a command line is written as the shell's `>` writes it (write_output); a file the
// project keeps, a record, is replaced whole (write_file). Either way a failed write is never
// left behind looking whole, and each failure comes back as the system's reason (strerror),
// for the tool's one line.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/write_all.h"

namespace platform {

// Notes the descriptors open now as those the program started with, the streams its caller
// (a shell) set up: a tool calls it first thing in main. A name leading to one of them
// (/dev/stdout) is then written to that stream; one leading to a descriptor the program
// opened itself (with stdout closed, /dev/stdout leads to whatever file got fd 1) is refused,
// as is every such name before this is called.
void keep_started_descriptors();

// Reads the whole file at `path` into `text`. Returns the reason it could not, empty when read.
std::string read_file(const std::string& path, std::string& text);

// Writes `bytes` as the file at `path` the way the shell's `>` does: through links (a dangling
// link's target is created, the link kept), into the file itself, so its owner, mode and
// other names stay, and only where the caller may write. A name that leads to one of the
// descriptors the program started with (see keep_started_descriptors: /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written to that descriptor itself, so a stream opened with `>>` is
// appended to, after whatever the program printed before. Returns the reason it could not,
// empty when written. A failed write takes back what it wrote: a file it created is removed,
// a regular file it opened is cut back to where its bytes began (an existing file is then
// empty, its old content having gone when it was opened, as with `>`). It takes back only its
// own bytes: when another writer has written to the file since (over them, between them or
// after them), the file is left as it is.
std::string write_output(const std::string& path, std::string_view bytes);

// Whether two names lead to one file, the way write_output follows them: through links, hard
// links and the descriptor names (/dev/stdout, /dev/fd/N), or, where nothing is there yet, to
// the same place in the same folder. False when either leads nowhere it could be written.
bool name_one_file(const std::string& a, const std::string& b);

// Writes `bytes` as the file at `path` (the file a link leads to), replacing it whole: it is
// written beside its place under a temporary name and renamed over it only when complete, so
// a failure leaves what was there before and no partial file. A device, pipe or other
// special file is written to as write_output does. Returns the reason it could not, empty
// when written.
std::string write_file(const std::string& path, std::string_view bytes);

// From now on SIGINT, SIGTERM and SIGHUP (each one the caller did not ignore) end the process
// as they would by default, by the same signal, after removing the temporary file of a record
// that write_file is writing. A tool that writes records calls it when it starts.
void remove_temporary_file_on_signals();
// Removes the temporary file of a record being written, if there is one; only unlink(2), for a
// process that is ending (a signal's handler, memory run out).
void remove_temporary_file();

// Lets a write past the file size limit (ulimit -f) fail with "File too large" instead of the
// signal ending the program. Both writers call it; a tool that prints to a file calls it too.
void ignore_file_size_signal();

}  // namespace platform
