// A file named on a tool's command line, written as the shell's `>` writes it, and taken back
// when its write fails. The convention every filter keeps (cat, a compiler writing to its
// standard output): a tool removes or empties only the files it opened itself; what it wrote to
// a stream it was handed stays there, and its line says how much of it did.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/write_all.h"

namespace platform {

// Writes `bytes` as the file at `path` the way the shell's `>` does: through links (a dangling
// link's target is created, the link kept), into the file itself, so its owner, mode and
// other names stay, and only where the caller may write. Returns the reason it could not,
// empty when written.
//
// A name that leads to one of the descriptors the program started with (a stream its caller
// handed it, see keep_started_descriptors: /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N) is written to that descriptor itself, at its position, so a stream opened
// with `>>` is appended to after whatever the program printed before. A failed write to it is
// never cut back, emptied or removed, whatever file the stream leads to: the reason says how
// many of the run's bytes reached the stream (platform/core/stream_writes.h), "No space left on
// device (2,359,291 bytes of it reached the stream and stay there)", so that a user can cut
// them off.
//
// A file it opened by its name is taken back when the write fails, or when an ending signal
// comes from the open that makes or empties it on (signal_take_back.h), as write_under_way.h
// says: emptied, then removed where the write created it, left empty where it was there (its
// old content went when it was opened, as with `>`). It takes back only what it can prove its
// own: no other process has opened the file since before its first byte, shown by a write
// lease held unbroken from then through the cut (write_lease.h), and no byte was there when
// the lease began. Where the lease was refused (another open of the file was there before;
// the program's own reads of it, `< f`, are let go of first: let_go_of_started_reads), broken
// (another process opened or truncated it meanwhile), given up (the write was stopped, or a
// stop came that the system discarded), or could not be had (not the file's owner, a file
// system without leases), or bytes of another's were there, the file is left as it is, and
// the reason says which after the system's.
std::string write_output(const std::string& path, std::string_view bytes);

// Lets a write past the file size limit (ulimit -f) fail with "File too large" instead of the
// signal ending the program. write_output and write_file call it; a tool that prints to a file
// calls it too.
void ignore_file_size_signal();

}  // namespace platform
