// The one write of a file under way in the process, and what taking it back means: the file
// write_output opened by its name, or the temporary file of a record write_file is writing,
// with the folders it made for it. The writer registers it here before its first effect on the
// file system (the open that makes or empties the file, the first folder made), notes each
// folder and the file as it makes or opens them, and ends it here; from its registration, a
// failure, an ending signal's handler on any thread (signal_take_back.h) or memory running out
// (platform/core/out_of_memory.h) takes it back from here, whichever comes first, the others
// then finding nothing to take.
//
// Taking a write back empties the file first, then removes the name the write made (and the
// folders it made, while they are empty), so that no other name linked to the file meanwhile
// (link(2) opens nothing, so it breaks no lease) keeps the bytes of a failed write. A file
// opened by its name is taken back only where its write lease (write_lease.h) proves its bytes
// the write's own; a temporary file, made under a name of the writer's own, always is. A write
// taken back before its file was opened has only its folders to take back: a file that was
// there, emptied by an open the signal came in, is left empty by the open itself.
//
// A write taken back by a signal is over: no byte more is written, whatever the signal's
// handler did after (a handler of the caller's that returns lets the process go on), and the
// writer returns "a signal (SIGTERM) ended the write". What a handler on any thread reads, the
// write's state, its descriptor and writer, is held in lock-free atomic values, so that each is
// read whole. The rest is set on the writing thread, with the ending signals held from the
// write's registration to its file's opening (a handler on another thread then only sends the
// signal on to it). The write's lease is reached only here, by the writer and by its own
// signals' handlers (lease_under_way).
//
// Each call below but the handler's own is made by the writing thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class WriteLease;

// Whose a write's bytes can be shown to be.
enum class Proof {
  lease,      // only while the file's write lease stands unbroken: a file opened by its name
  own_file,   // always: a temporary file the writer made under a name of its own
};

// Registers the write about to be made as the one under way, before its first effect on the
// file system. Its file is named by write_opened once it is opened; a write that ends before
// (the open failed) ends with end_write. The ending signals must be held (EndingSignalsHeld).
void begin_write(Proof proof);

// Notes `folder` as made for the write begun, at once, so that a take-back removes it, below
// those made before it, while it is empty. The ending signals must be held.
void folder_made(const std::string& folder);

// Names the file of the write begun: `fd`, made under the name `made`, which a take-back
// removes, or opened where it was, `made` empty (left empty then). A file opened by its name
// (Proof::lease) takes its write lease here. A write a signal took back meanwhile (in an open
// made without the ending signals held) stays taken back: its pieces write nothing. The ending
// signals must be held.
void write_opened(int fd, const std::string& made);

// Whether the write begun is still under way, no signal having taken it back: with the ending
// signals held, so that none comes before the effect it allows is made.
bool still_under_way();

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

// For the lease's own handlers (write_lease.cpp): the lease of the write under way, the one
// a process holds.
WriteLease& lease_under_way();

}  // namespace platform
