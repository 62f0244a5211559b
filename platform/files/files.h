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
// Only a regular file is read: a named pipe, a socket or a device is refused without waiting
// for a writer or reading on for ever ("a named pipe, not a regular file").
std::string read_file(const std::string& path, std::string& text);

// What a file of mode `mode` (st_mode) is when it is no regular file, as a message names it:
// "a folder", "a named pipe", "a socket", "a character device"...; empty for a regular file.
std::string_view kind_of_file(unsigned mode);

// `name` with its ASCII letters in lower case, for the run list's own rule (names equal so are
// refused as one record there); name_one_file asks the folder instead.
std::string case_folded(std::string_view name);

// Writes `bytes` as the file at `path` the way the shell's `>` does: through links (a dangling
// link's target is created, the link kept), into the file itself, so its owner, mode and
// other names stay, and only where the caller may write. A name that leads to one of the
// descriptors the program started with (see keep_started_descriptors: /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written to that descriptor itself, so a stream
// opened with `>>` is appended to, after whatever the program printed before. Returns the
// reason it could not, empty when written.
//
// A failed write, or one ended by a signal (take_back_writes_on_signals), takes back what it
// wrote: a file it created is removed, a regular file it opened is cut back to where its bytes
// began (an existing file is then empty, its old content having gone when it was opened, as
// with `>`). It takes back only what it can prove its own: no other process has opened the
// file since before its first byte, shown by a write lease held unbroken from then through the
// cut (write_lease.h), and its bytes are where it wrote them, the file's size where its last
// byte ended. Where the lease was refused (another open of the file was there before), broken
// (another process opened or truncated it meanwhile), stopped, or could not be had (not the
// file's owner, a file system without leases, an open shared with another process), or bytes
// of another's are seen, the file is left as it is, and the reason returned says which after
// the system's. Only a process sharing the writer's own open of the file writes without
// breaking the lease, and no lease is taken on an open found shared: such a process can only be
// one this process may not inspect (another user's). What it writes over the writer's bytes
// keeping the size, or adds in the instant between the last look and the cut, goes unseen.
std::string write_output(const std::string& path, std::string_view bytes);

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
// the ending signals held. Where no such file can be made in either folder (a folder the
// caller may not write, a full or read-only file system, a name too long with the eight more
// bytes): a name there and a name not there are two files; two names not there are two where
// either folder takes no new file, else one; two names there are one unless each is in its
// folder's listing as it is spelled, and so is each folder along its path. False when either
// leads nowhere it could be written, or is a character device (/dev/null, a terminal), which
// keeps nothing for one output to write over.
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

// Writes `bytes` as the file at `path` (the file a link leads to), replacing it whole: it is
// written beside its place under a temporary name and renamed over it only when complete, so
// a failure leaves what was there before and no partial file. The folders it goes in that are
// not there are made first; those it made are removed again, while they are empty, when the
// write fails or a signal ends it (take_back_writes_on_signals). A device, pipe or other
// special file is written to as write_output does. Returns the reason it could not, empty
// when written. Memory running out while it writes removes the temporary file before the
// process ends (platform/core/out_of_memory.h), as an ending signal does once
// take_back_writes_on_signals is in force.
std::string write_file(const std::string& path, std::string_view bytes);

// Why no file can be written at `path` by write_file, whatever is there: a name in it longer
// than its folder's file system takes, or the path, or the temporary name beside it, longer
// than the system takes in one call. Empty when it fits.
std::string name_too_long(const std::string& path);

// Whether `name` (a last name, in the folder of `path`) is one write_file gives the temporary
// file of `path`: '.', the last name of `path` (cut to fit), ".record-pages-" and six letters
// or digits.
bool is_temporary_name_of(std::string_view name, const std::string& path);

// From now on each of the ending signals (ending_signals.h) that the caller did not ignore
// ends the process as it would have, by the same signal (or by the handler set before this,
// a sanitizer's), after taking back what a write under way has written: the temporary file
// of a record that write_file is writing is removed, with the folders it made for it while
// they are empty, a file that write_output is writing is taken back as a failed write takes it
// back. A tool that writes files calls it when it starts.
void take_back_writes_on_signals();

// Lets a write past the file size limit (ulimit -f) fail with "File too large" instead of the
// signal ending the program. Both writers call it; a tool that prints to a file calls it too.
void ignore_file_size_signal();

}  // namespace platform
