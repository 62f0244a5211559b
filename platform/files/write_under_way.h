// The one write of a file under way in the process, and what taking it back means: the file
// write_output opened by its name, or the temporary file of a record write_file is writing,
// with the folders it made for it. The writer registers it here as it begins and ends it here;
// a failure, an ending signal's handler (signal_take_back.h) or memory running out
// (platform/core/out_of_memory.h) takes it back from here, whichever comes first, the others
// then finding nothing to take.
//
// Taking a write back empties the file first, then removes the name the write made (and the
// folders it made, while they are empty), so that no other name linked to the file meanwhile
// (link(2) opens nothing, so it breaks no lease) keeps the bytes of a failed write. A file
// opened by its name is taken back only where its write lease (write_lease.h) proves its bytes
// the write's own; a temporary file, made under a name of the writer's own, always is.
//
// A write taken back by a signal is over: no byte more is written, whatever the signal's
// handler did after (a handler of the caller's that returns lets the process go on), and the
// writer returns "a signal (SIGTERM) ended the write". Its state is one lock-free atomic value,
// so that a handler on any thread reads it whole; the rest is set only while it reads as no
// write, and the descriptor is atomic too.
//
// Each call below but the handler's own is made by the writing thread.
#pragma once

#include <limits.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The folders made for a record's file, which a take-back removes while they are empty: the
// path of the deepest, and the lengths of it and of the first made (each one made a folder of
// the next). Signal-safe to remove.
struct MadeFolders {
  char deepest[PATH_MAX] = {};
  std::size_t deepest_size = 0, first_size = 0;
  bool any = false;

  // Notes `folder` as made, below those made before it.
  void note(const std::string& folder);
  // Removes them, deepest first, while they are empty (another run may have put its record in
  // one meanwhile); only rmdir(2).
  void remove();
};

// Whose a write's bytes can be shown to be.
enum class Proof {
  lease,      // only while the file's write lease stands unbroken: a file opened by its name
  own_file,   // always: a temporary file the writer made under a name of its own
};

// Begins the write of `fd` as the one under way. `made` is the name the write made the file
// under, removed when it is taken back, or empty for a file that was there (left empty then).
// The ending signals must be held (EndingSignalsHeld).
void begin_write(int fd, const std::string& made, Proof proof, const MadeFolders& folders = {});

// Writes every byte of `bytes` to the write under way, a MiB at most at a time with the ending
// signals held, so that a take-back never cuts the file under a write that goes on past the
// cut, nor waits long. False, with errno set, when a write fails, or (EINTR) when the write was
// taken back.
bool write_pieces(std::string_view bytes);

// Ends the write of `fd` after it failed with `why`: takes it back, then closes `fd`. Returns
// what end_write returns: `why`, with why the file was left as it is where it was.
std::string end_failed_write(int fd, std::string why);

// Closes `fd`, the write's descriptor. A file system may refuse at the close what it had taken
// (a network one's flush): the write has then failed and is taken back through a copy of the
// descriptor kept for it, which keeps the open, and the lease on it, past the close. The reason
// it failed, empty when closed.
std::string close_under_way(int fd);

// Ends the write, `why` being why it failed, empty when it was written whole and closed. Where
// it was and still stands, `last` (if given) runs first with the ending signals held, so that
// no signal comes between it and the end: a record's rename into place. A write still under
// way that failed, or whose `last` failed, is taken back. Returns why the write failed, or
// "a signal (SIGNAME) ended the write" where one took it back; empty when written.
std::string end_write(std::string why, const std::function<std::string()>& last = {});

// For the ending signals' handler (signal_take_back.cpp), with the ending signals and the
// lease's signals held.

// Whether a write is under way on another thread than the calling one: `sig` is then sent on
// to that thread, held there while it writes a piece, so that the write is taken back where
// none of its writes is under way.
bool send_on_to_writer(int sig);

// Takes back the write under way, if any, and notes that `sig` ended it.
void take_back_on_signal(int sig);

}  // namespace platform
