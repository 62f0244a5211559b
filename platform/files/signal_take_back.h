// What an ending signal (ending_signals.h) does to a tool that writes files: it takes back the
// write under way (write_under_way.h), then does what it did before.
#pragma once

namespace platform {

// From now on each of the ending signals that the caller did not ignore first takes back the
// write under way, if any: the temporary file of a record that write_file is writing, with the
// folders it made for it while they are empty, or a file that write_output opened by its name,
// as a failed write takes them back (a stream it was handed is left). Then the signal does what
// it did before: ends the process by the same signal, or runs the handler set before this (a
// sanitizer's, a tool's own). Should that handler return, the process goes on, this handler
// stays, and the write the signal took back has failed wherever the signal came: it writes no
// more and its writer returns "a signal (SIGNAME) ended the write". A tool that writes files
// calls it when it starts.
void take_back_writes_on_signals();

}  // namespace platform
