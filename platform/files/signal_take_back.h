// What the ending signals' handler (ending_signals.cpp) takes back, each step from the writer
// that knows what it has under way. Both run in a signal's handler, with the ending signals
// and the lease's signals blocked.
#pragma once

namespace platform {

// Whether write_output is writing a file by its name on another thread than the calling one:
// `sig` is then sent on to that thread, held there until its piece is written, so that the
// write is taken back where none of its writes is under way (output_file.cpp).
bool sent_on_to_writer(int sig);

// Takes back the file write_output is writing by its name, if any, and notes that `sig` ended
// that write (output_file.cpp).
void take_back_output_on_signal(int sig);

// Removes the temporary file of the record write_file is writing, if any, and the folders made
// for it while they are empty (replace_file.cpp).
void take_back_record_on_signal();

}  // namespace platform
